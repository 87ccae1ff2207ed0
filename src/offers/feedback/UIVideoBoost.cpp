/*
 * Asks for the tutorial state when the screen appears, to label the buttons, and anew when OK is
 * tapped, to choose between the previous screen and the shop.
 */
#include "offers/feedback/UIVideoBoost.h"

#include "engine/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIVideoBoost::OnEnable() {
    const bool inTutorial = TutorialController::Instance->IsInTutorial();
    continueButtonText->SetTerm(inTutorial ? "Button.OK" : "Button.ToPickaxe");
    closeButtonTextObject->SetActive(!inTutorial);
}

void UIVideoBoost::ActionOnOk() {
    auto& ui = *UIController::Instance;
    if (TutorialController::Instance->IsInTutorial()) {
        // In the tutorial the player returns to whichever screen came before, not necessarily the
        // main screen.
        ui.CloseMainScreenFeedbackPanel(GetNode(), ui.PreviousGameScreen());
        ui.ShowDarkBackground(true);
    } else {
        ui.OpenScreen(GameScreen::Shop);
    }
    OnBoostSuccessfullFeedbackClosed.Raise();
}

void UIVideoBoost::ActionOnClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    OnBoostSuccessfullFeedbackClosed.Raise();
}

}
