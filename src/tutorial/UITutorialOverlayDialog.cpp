/*
 * Follows the tutorial's step events and fills one shared dialog from the matching row of
 * StepStyles. A step change hides the dialog and shows it again when the new step has a row, but
 * the payout introduction waits until the payout screen has opened. A tap either completes the
 * step in TutorialController or merely closes the dialog, and an emptied tutorial mine closes it
 * too. The current step is not stored here but read from TutorialController when a handler needs
 * it.
 */
#include "tutorial/UITutorialOverlayDialog.h"

#include "core/Helpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/field/MineController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialToolTippDialog.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

using Tutorial = TutorialController;

// Flips the foreman left to right, for the rows that place him further out at x = -355.
const Vec3 Mirrored{-1, 1, 1};

// In order: the step, the height of the dialog, whether the foreman shows, where he stands and his
// scale. A step without a row gets no dialog.
const DialogStyle StepStyles[] = {
    {Tutorial::TutorialStepWelcome, 205, true, {-190, 255, 0}},
    {Tutorial::TutorialStepWorkerPayment, 210, true, {-355, 275, 0}, Mirrored},
    {Tutorial::TutorialStepTapToCollectGold, 205, true, {-185, 170, 0}},
    {Tutorial::TutorialStepPayoutIntro, 205, true, {-185, 170, 0}},
    {Tutorial::TutorialStepGooglePlayLogin, 0, false},
    {Tutorial::TutorialStepEarnCoinsIntro, 205, true, {-185, 170, 0}},
    {Tutorial::TutorialStepOffersOnlyOnce, 205, true, {-355, 170, 0}, Mirrored},
};

}

void UITutorialOverlayDialog::OnEnable() {
    ListenWhileEnabled(Tutorial::OnCurrentTutorialStepChanged,
                       &UITutorialOverlayDialog::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(UITutorialToolTippDialog::OnTutorialToolTippClosed,
                       &UITutorialOverlayDialog::HandleOnTutorialToolTippClosed);
    // It has to be the later of the two screen events: OpenScreen clears the offerwall overlay
    // between them, so an overlay set on the earlier one would be lost.
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &UITutorialOverlayDialog::HandleOnPostGameScreenChanged);
    // The step outlasts the heap by a pause, in which there is nothing left to tap.
    ListenWhileEnabled(MineController::OnMineUpdated, [this](const MineData& mine) {
        if (mine.Id == Tutorial::TutorialMineId && !mine.IsCanBeCollected && !mine.IsMiningInProcess &&
            Tutorial::Instance->CurrentTutorialStep() == Tutorial::TutorialStepTapToCollectGold)
            ActionOnDialogTapped();
    });
}

void UITutorialOverlayDialog::HandleOnCurrentTutorialStepChanged(int step) {
    // Hidden first, because ShowStep returns early for a step without a row and the last step's
    // dialog would stay up.
    tutorialOverlayObjects->SetActive(false);
    // That one waits for the payout screen.
    if (step != Tutorial::TutorialStepPayoutIntro) ShowStep(step);
}

void UITutorialOverlayDialog::HandleOnTutorialToolTippClosed() {
    // Names its step outright, since the same event also follows the box at the payout menu step.
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepWorkerIntro);
}

void UITutorialOverlayDialog::HandleOnPostGameScreenChanged(GameScreen gameScreen) {
    if (gameScreen != GameScreen::PayOut || !Tutorial::Instance) return;
    // At any other step a push has opened the screen, and the step still needs its own dialog.
    if (Tutorial::Instance->CurrentTutorialStep() != Tutorial::TutorialStepPayoutIntro) return;
    UIController::Instance->SetOfferwallOverlay(true);
    ShowStep(Tutorial::TutorialStepPayoutIntro);
}

void UITutorialOverlayDialog::ShowStep(int step) {
    const auto* style = std::ranges::find(StepStyles, step, &DialogStyle::TutorialStep);
    if (style == std::end(StepStyles)) return;
    tutorialOverlayObjects->SetActive(true);
    InitDialog(*style);
}

void UITutorialOverlayDialog::InitDialog(const DialogStyle& style) {
    if (objectMove) objectMove->position.y = style.OffsetY;
    if (wholeScreenTapArea) {
        wholeScreenTapArea->SetActive(style.TutorialStep != Tutorial::TutorialStepTapToCollectGold &&
                                      style.TutorialStep != Tutorial::TutorialStepGooglePlayLogin);
    }

    // The step's number is part of the text key, so step 3 would read "Overlay.Title.3".
    // Renumbering the steps means renaming the texts.
    const auto text = [&](const char* prefix) {
        return Helpers::GetLocalizedString(prefix + std::to_string(style.TutorialStep), true);
    };
    titleText->SetText(text("Overlay.Title."));
    descriptionText->SetText(text("Overlay.Desc."));
    buttonText->SetText(text("Overlay.Button."));

    if (!minerForemanImage) return;
    Node& foreman = minerForemanImage->GetNode();
    foreman.At(style.MinerPosition.x, style.MinerPosition.y).scale = style.MinerScale;
    foreman.SetActive(style.MinerShow);
}

void UITutorialOverlayDialog::ActionOnDialogTapped() {
    UIController& ui = *UIController::Instance;
    const int step = Tutorial::Instance->CurrentTutorialStep();
    // These two close without CompleteStep, so the step is still current while the player does
    // what was asked.
    if (step == Tutorial::TutorialStepTapToCollectGold || step == Tutorial::TutorialStepPayoutIntro) {
        ui.ShowDarkBackground(false);
        if (step == Tutorial::TutorialStepPayoutIntro) ui.SetOfferwallOverlay(false);
        tutorialOverlayObjects->SetActive(false);
        return;
    }
    // The sign-in screen would otherwise stay open behind the next step.
    if (step == Tutorial::TutorialStepGooglePlayLogin) ui.OpenScreen(GameScreen::MainScreen);
    // Comes after OpenScreen, which puts away the dark background that a following step may turn
    // on.
    Tutorial::Instance->CompleteStep(step);
}

}
