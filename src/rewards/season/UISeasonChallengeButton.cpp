/*
 * Keeps the season button up to date: whether it shows, its countdown, and a bar that fills
 * towards the next ticket. Ticks drive the countdown, gold and ticket events drive the bar, and
 * season, screen and tutorial events recheck the visibility. The bar's target is kept in
 * fillAmount, which the end of the tween reads to tell whether a ticket was earned.
 */
#include "rewards/season/UISeasonChallengeButton.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

using Season = Corvask::SeasonChallengeController;

namespace Tallowfen::UI {
namespace {

float FillOfStep(int step) {
    // The steps are unevenly spaced, so they come from a table: step 2 gives 0.368 and step 5 a
    // full bar, while a step outside 0 to 5 gives an empty one. An earned ticket is recognised by
    // a full bar, so Season::GoldPerTicket has to match the last index.
    constexpr std::array fills{0.0f, 0.143f, 0.368f, 0.595f, 0.829f, 1.0f};
    return step >= 0 && step < std::ssize(fills) ? fills[step] : 0;
}

}

void UISeasonChallengeButton::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &UISeasonChallengeButton::HandleOnTickAction);
    ListenWhileEnabled(Season::OnTicketProgressChanged, &UISeasonChallengeButton::HandleOnTicketProgressChanged);
    ListenWhileEnabled(Tickets::OnTicketsChanged, &UISeasonChallengeButton::HandleOnTicketsChanged);
    ListenWhileEnabled(Season::OnSeasonChallengeUpdated, &UISeasonChallengeButton::HandleOnSeasonChallengeUpdated);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &UISeasonChallengeButton::HandleOnPostGameScreenChanged);
    ListenWhileEnabled(TutorialController::OnDynamicPreOfferwallTutorialStateChanged,
                       &UISeasonChallengeButton::HandleOnDynamicPreOfferwallTutorialStateChanged);
    CheckButtonVisibility();
    HandleOnTickAction();
}

void UISeasonChallengeButton::HandleOnTicketProgressChanged(int step, bool earnedTicked) {
    // An earned ticket fills the bar first, whatever step came with it; the end of the tween then
    // drops it to the remainder.
    UpdateTicketProgressStep(earnedTicked ? Season::GoldPerTicket : step);
}

// The back end's count of gold follows its count of tickets, in the same frame.
void UISeasonChallengeButton::HandleOnTicketsChanged(int, int, bool increase) {
    // A gain is skipped, as redrawing here would kill the tween that may be filling the bar for
    // it.
    if (!increase) Invoke([this] { UpdateTicketProgressStep(Season::GetTicketProgress()); }, 0);
}

void UISeasonChallengeButton::HandleOnSeasonChallengeUpdated() {
    DebugController::Log("UISeasonChallengeButton | The season was updated");
    CheckButtonVisibility();
    HandleOnTickAction();
}

void UISeasonChallengeButton::HandleOnPostGameScreenChanged(GameScreen screen) {
    if (screen != GameScreen::MainScreen) return;
    CheckButtonVisibility();
    UpdateTicketProgressStep(Season::GetTicketProgress());
}

void UISeasonChallengeButton::HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType, bool started) {
    // Limited to the main screen because the check may open the announcer over whatever is
    // showing.
    if (!started && UIController::Instance->CurrentGameScreen() == GameScreen::MainScreen) CheckButtonVisibility();
}

void UISeasonChallengeButton::CheckButtonVisibility() {
    const TutorialController& tutorial = *TutorialController::Instance;
    buttonVisible = Season::IsSeasonChallengeButtonVisible() && tutorial.HasCompletedWholeTutorial() &&
                    tutorial.HasSeenTutorialEndMessage();
    button->SetActive(buttonVisible);
    if (buttonVisible && Season::CanShowSeasonAnnouncerScreen()) {
        // Marked as seen together with opening it, as several events run this check again.
        Season::SetSeasonChallengeAnnouncerSeen(true);
        UIController::Instance->OpenScreen(GameScreen::SeasonChallengeAnnouncer);
    }
}

void UISeasonChallengeButton::HandleOnTickAction() {
    // Besides saving work, this keeps an ended season from repeating the visibility check on each
    // tick once the button is hidden.
    if (!button->IsShown()) return;
    timeLeft = Season::GetTimeLeftInSeasonChallenge();
    if (timeLeft <= 0s) return CheckButtonVisibility();

    timeTillDrawingLots = Season::GetTimeLeftTillDrawingLots();
    if (timeTillDrawingLots > 0s)
        timerText->SetText(Helpers::GetTimerString(timeTillDrawingLots, true));
    else if (Season::IsSeasonChallengeDrawingLotsActive())
        timerText->SetTerm("SeasonChallenge.Timer.DrawingLots");
    else
        timerText->SetTerm("SeasonChallenge.Timer.Cooldown");
}

void UISeasonChallengeButton::UpdateTicketProgressStep(int step) {
    // Tweens still running would compete with the new fill, so they go first, also when the cap
    // fixes the bar at full.
    Tween::KillAll(*nextTicketProgressImage);
    const int cap = Balancing::Instance->SeasonChallengeMaxTicketCap;
    // At the cap no further ticket is in sight, so the text counts tickets instead of gold: 10
    // tickets with a cap of 10 read 10/10.
    if (Tickets::GetTickets() >= cap) {
        nextTicketProgressText->SetText(
            fmt::format("{}/{} {}", Tickets::GetTickets(), cap, Localization::Get("Currency.Tickets")));
        nextTicketProgressImage->fillAmount = 1;
        return;
    }

    fillAmount = FillOfStep(step);
    Tween::Fill(*nextTicketProgressImage, fillAmount, 1)
        .OnComplete(Guarded(&UISeasonChallengeButton::OnFillAmoundTweenCompleted));
    // A full bar is labelled with the whole price of a ticket, as the progress may already count
    // towards the next one.
    ShowGoldProgress(fillAmount >= 1 ? Season::GoldPerTicket : Season::GetTicketProgress());
}

// A full bar has earned a ticket, and falls back to the gold that was left over.
void UISeasonChallengeButton::OnFillAmoundTweenCompleted() {
    if (fillAmount < 1) return;
    Tween::KillAll(*ticket);
    ticket->scale = Vec3(1);
    Tween::PunchScale(*ticket, Vec3(0.2f), 1);
    // With two gold left over, the bar runs back from 1 to 0.368 in half a second.
    Tween::Fill(*nextTicketProgressImage, FillOfStep(Season::GetTicketProgress()), 0.5f);
    ShowGoldProgress(Season::GetTicketProgress());
}

void UISeasonChallengeButton::ShowGoldProgress(int gold) {
    nextTicketProgressText->SetText(
        fmt::format("{}/{} {}", gold, Season::GoldPerTicket, Localization::Get("Currency.Gold")));
}

void UISeasonChallengeButton::ActionOpenSeasonChallenge() {
    UIController::Instance->OpenScreen(GameScreen::SeasonChallenge);
}

}
