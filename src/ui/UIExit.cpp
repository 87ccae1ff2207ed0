/*
 * Both answers lead to the main screen; the exit answer then quits the application as well.
 */
#include "ui/UIExit.h"

#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIExit::ActionCancel() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

void UIExit::ActionExit() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    Application::Quit();
}

}
