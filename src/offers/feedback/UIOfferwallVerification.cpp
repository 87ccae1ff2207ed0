#include "offers/feedback/UIOfferwallVerification.h"

#include "core/Balancing.h"
#include "platform/Device.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIOfferwallVerification::ActionSupport() {
    platform::Device::Get().OpenUrl(Balancing::Instance->SupportUrl);
    ActionExit();
}

void UIOfferwallVerification::ActionExit() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
