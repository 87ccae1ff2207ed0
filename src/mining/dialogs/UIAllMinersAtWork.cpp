/*
 * Leads to the shop on OK and back to the main screen on closing.
 */
#include "mining/dialogs/UIAllMinersAtWork.h"

#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIAllMinersAtWork::ActionOnOk() {
    UIController::Instance->OpenScreen(GameScreen::Shop);
}

void UIAllMinersAtWork::ActionOnClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
