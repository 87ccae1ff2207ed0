/*
 * Both buttons end on the main screen; the support button first passes the configured support
 * address to OpenOfferLink.
 */
#include "offers/feedback/UIOfferwallVerification.h"

#include "core/Balancing.h"
#include "offers/OfferLink.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIOfferwallVerification::ActionSupport() {
    OpenOfferLink(Balancing::Instance->SupportUrl);
    ActionExit();
}

void UIOfferwallVerification::ActionExit() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
