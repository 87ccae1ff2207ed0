/*
 * Opens the main screen on closing, whichever screen was current before.
 */
#include "ui/UISimpleMainUiOverlay.h"

#include "ui/UIController.h"

namespace Corvask::UI {

void UISimpleMainUiOverlay::ActionClose() {
    Tallowfen::UI::UIController::Instance->OpenScreen(Tallowfen::UI::GameScreen::MainScreen);
}

}
