/*
 * Wires both buttons in code, and on a boost stores the player's choice, opens the main screen and
 * boosts the current mine.
 */
#include "mining/dialogs/UIBoostMine.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "mining/field/MineController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIBoostMine::OnCreate() {
    boostButton->action = BIND(*this, UIBoostMine::ActionBoost);
    closeButton->action = BIND(*this, UIBoostMine::ActionClose);
}

void UIBoostMine::OnEnable() {
    closeButton->interactable = !TutorialController::Instance->IsInTutorial();
}

void UIBoostMine::ActionBoost() {
    // The toggle is stored inverted: ticked writes false, meaning the question is not asked again.
    Store::SetBool(MineController::BoostAskAgainKey, !askAgainToggle->IsOn());
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    MineController::Instance->BoostCurrentMine();
}

void UIBoostMine::ActionClose() {
    // Checked again here, because the method is public and the button's state is set only on
    // enabling.
    if (!TutorialController::Instance->IsInTutorial()) UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
