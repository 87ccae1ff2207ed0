/*
 * Shows the pointing box at two tutorial steps and hides it at any other step change. The text
 * number chosen for the step also decides the arrow, the side and whether the button bar mask goes
 * up. A tap raises an event, which UITutorialOverlayDialog answers by completing the worker step.
 */
#include "tutorial/UITutorialToolTippDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Tutorial = TutorialController;
using UI::UIController;

// Endings of the text terms: 2 gives "ToolTipp.Title.2".
constexpr int MinersText = 2, PayoutText = 7;

}

void UITutorialToolTippDialog::OnEnable() {
    ListenWhileEnabled(Tutorial::OnCurrentTutorialStepChanged,
                       &UITutorialToolTippDialog::HandleOnCurrentTutorialStepChanged);
}

void UITutorialToolTippDialog::HandleOnCurrentTutorialStepChanged(int step) {
    tutorialToolTippObjects->SetActive(false);
    if (step == Tutorial::TutorialStepWorkerIntro || step == Tutorial::TutorialStepPayoutMenuInfo) {
        tutorialToolTippObjects->SetActive(true);
        InitDialog(step == Tutorial::TutorialStepWorkerIntro ? MinersText : PayoutText);
    }
    if (step == Tutorial::TutorialStepWorkerPayment) UIController::Instance->SetMaskButtonBarActive(false);
    // Comes after InitDialog, which may just have raised the mask that this check reads.
    if (button) button->GetNode().SetActive(IsAnyOverlayActive());
}

void UITutorialToolTippDialog::InitDialog(int textNumber) {
    titleText->SetTerm(fmt::format("ToolTipp.Title.{}", textNumber));
    descriptionText->SetTerm(fmt::format("ToolTip.Desc.{}", textNumber));

    // Text 2 takes the left arrow and x = -50, text 7 the right arrow and x = 50.
    const bool pointsLeft = textNumber == MinersText;
    arrowLeftObject->SetActive(pointsLeft);
    arrowRightObject->SetActive(!pointsLeft);
    SetMoveObjectPosition(pointsLeft ? -50 : 50);
    background->SetActive(false);
    if (pointsLeft) UIController::Instance->SetMaskButtonBarActive(true);
}

bool UITutorialToolTippDialog::IsAnyOverlayActive() const {
    const UIController& ui = *UIController::Instance;
    return background->IsActive() || ui.IsSplitOverlayActive() || ui.IsButtonBarMaskActive();
}

void UITutorialToolTippDialog::ActionOnToolTippTapped() {
    OnTutorialToolTippClosed.Raise();
    tutorialToolTippObjects->SetActive(false);
}

}
