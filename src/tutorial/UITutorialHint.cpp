#include "tutorial/UITutorialHint.h"

#include "engine/ui/Text.h"
#include "mining/field/MineController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

using Tutorial = TutorialController;

// Null when there is nothing to say.
const char* HintTerm() {
    if (UIController::Instance->IsAnyUiScreenOpen() || UIController::Instance->IsAnyOverlayActive()) return nullptr;
    if (Tutorial::Instance->IsGameMineTutorialStateActive()) return "Tutorial.Hint.Gamble";

    const int step = Tutorial::Instance->CurrentTutorialStep();
    if (Tutorial::LeadsToPayouts(step)) return "Tutorial.Hint.Payout";
    const MineData* mine = MineController::Instance->GetMineById(Tutorial::TutorialMineId);
    if (!mine || step < Tutorial::TutorialStepTapToPlaceMiner || step > Tutorial::TutorialStepTapToCollectGold)
        return nullptr;

    // A boosted run ends with its feedback, which moves the tutorial on to the first gold's own dialog: a hint before
    // that would only be covered, and come back.
    if (mine->IsCanBeCollected)
        return step < Tutorial::TutorialStepTapToCollectGold && mine->MineBoostCount > 0 ? nullptr
                                                                                         : "Tutorial.Hint.Collect";
    if (mine->IsMiningInProcess) return "Tutorial.Hint.Boost";
    return step < Tutorial::TutorialStepTapToCollectGold ? "Tutorial.Hint.Place" : nullptr;
}

}

void UITutorialHint::Update() {
    const char* term = HintTerm();
    hintObjects->SetActive(term != nullptr);
    if (term) hintText->SetTerm(term);
}

}
