/*
 * Shows the happy hours overlay with its saving and countdown. The visibility check decides
 * whether the overlay appears and then runs the tick handler at once, so the texts are filled
 * before the first tick. Later ticks refresh them until the time runs out.
 */
#include "mining/counters/UICoinsButton.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Text.h"
#include "offers/OfferwallController.h"
#include "ui/UIController.h"

namespace Corvask::UI {

using namespace Tallowfen;
using Tallowfen::UI::GameScreen;
using Tallowfen::UI::UIController;

void UICoinsButton::OnEnable() {
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &UICoinsButton::HandleOnPostGameScreenChanged);
    ListenWhileEnabled(TimeController::OnTickAction, &UICoinsButton::HandleOnTickAction);
    ListenWhileEnabled(Balancing::OnBalancingUpdated, &UICoinsButton::HandleOnBalancingUpdated);
}

void UICoinsButton::HandleOnPostGameScreenChanged(GameScreen gameScreen) {
    if (gameScreen == GameScreen::MainScreen) CheckHappyHoursOverlayVisibility();
}

void UICoinsButton::CheckHappyHoursOverlayVisibility() {
    happyHourOverlay->SetActive(OfferwallController::Instance && OfferwallController::Instance->IsHappyHoursActive());
    HandleOnTickAction();
}

void UICoinsButton::HandleOnTickAction() {
    // A tick leaves a hidden overlay alone and never brings it back; that is left to the
    // visibility check.
    if (!happyHourOverlay->IsShown()) return;
    timeLeft = OfferwallController::Instance->GetTimeLeftInHappyHours();
    // Hiding comes before the texts are written, so no zero or negative time is displayed.
    if (timeLeft <= TimeSpan{}) return happyHourOverlay->SetActive(false);

    savingAmount->SetText(Replace(Localization::Get("Banner.HappyHours.Saving"), "[value]",
                                  fmt::format("{}", Balancing::Instance->HappyHoursBoostValue)));
    timerText->SetText(Helpers::GetTimerString(timeLeft, true));
}

}
