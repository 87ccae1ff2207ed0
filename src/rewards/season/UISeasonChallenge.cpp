/*
 * Drives the season page: it chooses the visible pages, fills in the counts and runs the
 * countdown. Enabling refreshes everything once, and after that each tick updates only the timer,
 * so counts that change meanwhile wait for the next UpdateProgress.
 */
#include "rewards/season/UISeasonChallenge.h"

#include "core/TimeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"

using Season = Corvask::SeasonChallengeController;

namespace Tallowfen::UI {

void UISeasonChallenge::OnCreate() {
    buttonStart->action = BIND(*this, UISeasonChallenge::ActionJoinChallenge);
    buttonCop->action = BIND(*this, UISeasonChallenge::ActionOpenConditionsOfParticipation);
}

void UISeasonChallenge::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &UISeasonChallenge::UpdateTimer);
    UpdateProgress();
    UpdateTimer();
}

void UISeasonChallenge::UpdateProgress() {
    const bool takesPart = Season::IsParticipatingInChallenge();
    const bool isCoolingDown = Season::InSeasonChallengeCooldownPeriode();
    page1->SetActive(!takesPart && !isCoolingDown);
    page2->SetActive(takesPart);
    // The third page is optional, unlike the other two.
    if (page3) page3->SetActive(isCoolingDown);
    UpdateShareButtonsAndDescription();
    UpdateRanking();
}

void UISeasonChallenge::UpdateRanking() {
    textScoreCounter->SetText(std::to_string(Season::CollectedGoldCount()));
    textWinOds->SetText(std::to_string(Tickets::GetTickets()));
}

void UISeasonChallenge::UpdateTimer() {
    const TimeSpan left = Season::GetTimeLeftInSeasonChallenge();
    // Each part is cut to whole units: 50 hours and 30 minutes left show as 2 days, 2 hours and 30
    // minutes.
    textTimerDays->SetText(std::to_string(left / 24h));
    textTimerHours->SetText(std::to_string(left / 1h % 24));
    textTimerMinutes->SetText(std::to_string(left / 1min % 60));
}

void UISeasonChallenge::ActionJoinChallenge() {
    Season::JoinSeasionChallenge();
    // The pages are switched directly, without testing the participation again.
    page1->SetActive(false);
    page2->SetActive(true);
}

}
