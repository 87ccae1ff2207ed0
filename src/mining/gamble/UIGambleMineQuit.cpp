/*
 * Both answers reopen the bar, and leaving raises its event only after that call.
 */
#include "mining/gamble/UIGambleMineQuit.h"

#include "ui/UIController.h"

using namespace Tallowfen::UI;

void UIGambleMineQuit::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::GambleMineGame);
}

void UIGambleMineQuit::ActionOk() {
    ActionClose();
    OnUIGambleMineQuitLeave.Raise();
}
