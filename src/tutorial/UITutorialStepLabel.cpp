/*
 * Writes the number of each new tutorial step into the label and decides anew whether the label
 * shows.
 */
#include "tutorial/UITutorialStepLabel.h"

#include "engine/ui/Text.h"
#include "tutorial/TutorialController.h"

namespace Tallowfen::UI {

void UITutorialStepLabel::OnEnable() {
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &UITutorialStepLabel::HandleOnCurrentTutorialStepChanged);
    GetNode().SetActive(showLabel || Application::IsEditor());
}

void UITutorialStepLabel::HandleOnCurrentTutorialStepChanged(int step) {
    tutorialStepLabel->SetText(std::to_string(step));
    // Hiding the node also disables this component and ends its listening, so no later step can
    // bring the label back.
    GetNode().SetActive(ShowLabel());
}

bool UITutorialStepLabel::ShowLabel() const {
    return TutorialController::Instance && TutorialController::Instance->IsInTutorial() &&
           (showLabel || Application::IsEditor());
}

}
