/*
 * Closes by opening the main screen, not by hiding its own node.
 */
#include "rewards/wheel/UIWheelOfFortuneExit.h"

#include "ui/UIController.h"

using namespace Tallowfen::UI;

namespace Corvask::UI {

void UIWheelOfFortuneExit::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
