/*
 * Moves the first-run tutorial from step to step and tells the screens about it through events.
 * LoadValues only restores the step, and StartOrResume then announces it, so the load has to come
 * first. Later changes go through SetCurrentTutorialStep, which clamps, skips, saves, may open the
 * gamble mine part and then raises the event. The task tutorials run beside the steps and are
 * looked up in one table. The closing message waits until the steps, the gamble mine and the
 * offered tasks are all done.
 */
#include "tutorial/TutorialController.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/SaveController.h"
#include "integrations/AnalyticsController.h"
#include "mining/field/MineController.h"
#include "mining/gamble/GambleMineGame.h"
#include "offers/OfferwallController.h"
#include "offers/feedback/UIVideoBoost.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/tasks/OfferRowPlanner.h"
#include "offers/tasks/PreOfferwallController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using UI::GameScreen;
using UI::UIController;

constexpr const char* StepKey = "TutorialStep";

struct TaskTutorial {
    PreOfferwallType task;
    bool (TutorialController::*hasSeen)() const;
    void (TutorialController::*setHasSeen)(bool);
};

// A task has a tutorial exactly when it has a row here. A new row also makes the whole tutorial
// wait for that task wherever it is offered.
constexpr TaskTutorial TaskTutorials[] = {
    {PreOfferwallType::TapResearch, &TutorialController::HasSeenTapResearchTutorial,
     &TutorialController::SetHasSeenTapResearchTutorial},
    {PreOfferwallType::Ostrevel, &TutorialController::HasSeenOstrevelTutorial,
     &TutorialController::SetHasSeenOstrevelTutorial},
    {PreOfferwallType::VideoWall, &TutorialController::HasSeenVideoShowTutorial,
     &TutorialController::SetHasSeenVideoShowTutorial},
    {PreOfferwallType::FriendsInvite, &TutorialController::HasSeenFriendsInviteTutorial,
     &TutorialController::SetHasSeenFriendsInviteTutorial},
};

// Gives null for a type without a row, and so for None, which callers use to tell that no tutorial
// is meant.
const TaskTutorial* TutorialOf(PreOfferwallType task) {
    const auto* found = std::ranges::find(TaskTutorials, task, &TaskTutorial::task);
    return found == std::end(TaskTutorials) ? nullptr : found;
}

bool IsOfferedToPlayer(PreOfferwallType task) {
    if (!Balancing::Instance->IsInPreOfferwallActive(task)) return false;
    // A task that the list leaves out can never show its tutorial.
    if (!UI::OfferRowPlanner::PassesOfferFilter(task)) return false;
    if (task != PreOfferwallType::Ostrevel) return true;
    // Without the locale controller the country can't be checked, so the task counts as not
    // offered and can't hold back the end of the tutorial.
    const auto* locale = Corvask::AnnecyAPIController::Instance;
    return locale && std::ranges::count(Balancing::Instance->OstrevelCountriesWhiteList, locale->LocalCountryCode) > 0;
}

// iOS skips everything from the payout on; without payouts, Android skips their two steps.
int AfterSkips(int step) {
    // Only an arrival at step 8 is redirected: on iOS it becomes 14, and on Android without
    // payments 10. A direct jump to 9 passes through unchanged.
    if (step != TutorialController::TutorialStepPayoutMenuInfo) return step;
    if (Helpers::IsIosDevice()) return TutorialController::TutorialStepEnd;
    return Balancing::Instance->IsPaymentEnabled() ? step : TutorialController::TutorialStepGooglePlayLogin;
}

}

void TutorialController::OnEnable() {
    ListenWhileEnabled(UIController::OnGameScreenChanged, &TutorialController::HandleOnGameScreenChanged);
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallTaskStarted,
                       &TutorialController::HandleOnPreOfferwallTaskStarted);
    ListenWhileEnabled(UI::UIVideoBoost::OnBoostSuccessfullFeedbackClosed,
                       &TutorialController::HandleOnBoostSuccessfullFeedbackClosed);
    ListenWhileEnabled(GambleMineGame::OnGameFinished, &TutorialController::HandleOnGameFinished);
}

void TutorialController::StartOrResume() {
    // The step is put back to 0 first, because SetCurrentTutorialStep does nothing when the step
    // stays the same, and a loaded 11 would then never be announced. A loaded 7 starts again at 1,
    // a 10 stays 10, and 13 or 14 goes back to 11.
    const int loaded = std::exchange(currentTutorialStep, 0);
    // The offers are introduced once more, which gives their providers time to answer.
    SetCurrentTutorialStep(loaded < TutorialStepGooglePlayLogin ? TutorialStepWelcome
                                                                : std::min(loaded, TutorialStepEarnCoinsIntro));
}

void TutorialController::SetCurrentTutorialStep(int step) {
    if (step == currentTutorialStep) return;
    step = std::clamp(step, 0, TutorialStepEnd);
    // The step can match only now, after the clamp, when a caller goes past an end: from 14, a
    // request for 15 becomes 14 and is logged. A plain repeat has already left quietly above.
    if (step == currentTutorialStep) {
        DebugController::LogWarning(
            fmt::format("Unable to increment CurrentTutorialStep post TutorialStepEnd of {}", TutorialStepEnd));
        return;
    }
    currentTutorialStep = AfterSkips(step);
    // A game killed past the payout keeps its save, and must not come back as a new player with a new account.
    if (SaveController::IsLoaded()) SaveValues();
    // This has to come before the step event. The dialog's step handler hides its box unless the
    // gamble part is active, so the other order would hide the explanation that has just been
    // shown.
    if (currentTutorialStep == TutorialStepEnd && IsGameMineTutorialAvailable()) SetIsGameMineTutorialStateActive(true);
    OnCurrentTutorialStepChanged.Raise(currentTutorialStep);
    AnalyticsController::Instance->SetTutorialUserProperty("TutorialStepReached", std::to_string(currentTutorialStep));
}

void TutorialController::IncreaseTutorialStep(float delay) {
    Invoke(&TutorialController::GoToNextTutorialStep, delay);
}

void TutorialController::CompleteStep(int step) {
    if (currentTutorialStep == step) GoToNextTutorialStep();
}

void TutorialController::GoToNextTutorialStep() {
    SetCurrentTutorialStep(currentTutorialStep + 1);
}

void TutorialController::HandleOnBoostSuccessfullFeedbackClosed() {
    // The next step waits for gold and lets no run start, so one that failed to start has to be made up for first.
    const MineData* mine = MineController::Instance->GetMineById(TutorialMineId);
    // A missing mine counts as no run, and a run that is over but not yet collected still counts
    // as one.
    const bool hasRun = mine && (mine->IsMiningInProcess || mine->IsCanBeCollected);
    if (currentTutorialStep == TutorialStepBoostMiner && hasRun) {
        // Goes from 5 straight to 7, so step 6 is never entered on this path.
        SetCurrentTutorialStep(TutorialStepTapToCollectGold);
    } else if (!UIController::Instance->IsAnyOverlayActive()) {
        // Feedback that came before or after its time has darkened the map for a dialog that will not follow.
        UIController::Instance->ShowDarkBackground(false);
    }
}

void TutorialController::SaveValues() const {
    Store::SetInt(StepKey, currentTutorialStep);
}

void TutorialController::LoadValues() {
    // A stored value outside the range is pulled in, so 99 loads as 14 and -3 as 0.
    const int stored = std::clamp(Store::GetInt(StepKey), 0, TutorialStepEnd);
    // Step 11 was the last one before version 1.6.2.
    const bool isFinished =
        stored == TutorialStepBestOffersIntro || (stored == TutorialStepEarnCoinsIntro && !ConvertedSaveTo_v1_6_2());
    // Set directly and without an event, since StartOrResume announces the step later. A stored 13
    // always loads as 14, while an 11 does so only as long as the conversion flag is unset.
    currentTutorialStep = isFinished ? TutorialStepEnd : stored;
    // The finished step goes with the flag, or a kill would leave an 11 that no later load counts as finished.
    if (isFinished) SaveValues();
    // Must follow the check above: set earlier, the flag would make an old, finished 11 look like
    // an 11 in the present numbering.
    SetConvertedSaveTo_v1_6_2(true);
}

void TutorialController::SetIsGameMineTutorialStateActive(bool isActive) {
    _isGameMineTutorialStateActive = isActive;
    OnGameMineTutorialStateChanged.Raise(isActive);
}

bool TutorialController::IsGameMineTutorialAvailable() const {
    return !HasSeenGameMineTutorial() && GambleMineGame::IsAvailable();
}

void TutorialController::PostponeGameMineTutorial() {
    // The seen flag stays unset, so the gamble mine tutorial can still count as available and then
    // holds back the closing message.
    if (_isGameMineTutorialStateActive) SetIsGameMineTutorialStateActive(false);
}

void TutorialController::HandleOnGameFinished() {
    // Marked as seen before the event goes out, so listeners already find the tutorial used up.
    // This runs after any gamble game, not just one played during the tutorial.
    SetHasSeenGameMineTutorial(true);
    SetIsGameMineTutorialStateActive(false);
}

bool TutorialController::HasDynamicTutorial(PreOfferwallType type) {
    return TutorialOf(type) != nullptr;
}

void TutorialController::ShowDynamicTutorial(PreOfferwallType preOfferwallTaskType) {
    // Listeners run before the member is set, so inside this event CurrentDynamicTutorial still
    // gives the previous value.
    OnDynamicPreOfferwallTutorialStateChanged.Raise(preOfferwallTaskType, true);
    currentDynamicTutorial = preOfferwallTaskType;
}

void TutorialController::ReportDynamicTutorialEnded(PreOfferwallType preOfferwallTaskType) {
    // With None and nothing running, no row is found and nothing is marked as seen, but the
    // overlay is still closed and the event still goes out with None.
    if (preOfferwallTaskType != PreOfferwallType::None) currentDynamicTutorial = preOfferwallTaskType;
    if (const TaskTutorial* tutorial = TutorialOf(currentDynamicTutorial)) {
        (this->*tutorial->setHasSeen)(true);
        ReportTutorialOfferwallUserActionOnce(NameOf(currentDynamicTutorial), false);
    }
    UIController::Instance->SetSplitOverlay(false);
    OnDynamicPreOfferwallTutorialStateChanged.Raise(currentDynamicTutorial, false);
    // Cleared last, because the lookup, the report and the event above all need it.
    currentDynamicTutorial = PreOfferwallType::None;
}

void TutorialController::ReportTutorialOfferwallUserActionOnce(const std::string& tutorialType, bool skipped) {
    // For "BestOffers" the property is named "TutorialBestOffersAction".
    AnalyticsController::Instance->SetOnceUserProperty("Tutorial" + tutorialType + "Action",
                                                       skipped ? "skipped" : "proceeded");
}

void TutorialController::HandleOnPreOfferwallTaskStarted(PreOfferwallType type, bool success) {
    if (currentTutorialStep == TutorialStepBestOffersIntro)
        ReportTutorialOfferwallUserActionOnce("BestOffers", false);
    else if (HasDynamicTutorial(type))
        ReportTutorialOfferwallUserActionOnce(NameOf(type), !success);
    // Any started task ends the running tutorial and marks it as seen, even when the task is of
    // another type.
    if (currentDynamicTutorial != PreOfferwallType::None) ReportDynamicTutorialEnded(PreOfferwallType::None);
}

bool TutorialController::HasCompletedWholeTutorial() const {
    return CompletedAllOfferwallTutorialSteps();
}

bool TutorialController::CompletedAllOfferwallTutorialSteps() const {
    // Also holds while the gamble mine part is active, although the step is already 14 by then.
    if (IsInTutorial()) return false;
    // Worked out anew on every call, so an unseen task that is offered only later turns the answer
    // back to false.
    return Helpers::IsIosDevice() || std::ranges::all_of(TaskTutorials, [this](const TaskTutorial& tutorial) {
               return (this->*tutorial.hasSeen)() || !IsOfferedToPlayer(tutorial.task);
           });
}

// Coins still waiting to be handed out put the message off until a later return to the main
// screen.
bool TutorialController::CanShowTutorialCompletedMessage() const {
    return !HasSeenTutorialEndMessage() && HasCompletedWholeTutorial() && !IsGameMineTutorialAvailable() &&
           OfferwallController::Instance->GetRewardedCoins() <= 0;
}

void TutorialController::HandleOnGameScreenChanged(GameScreen gameScreen) {
    if (gameScreen != GameScreen::MainScreen || UIController::Instance->PreviousGameScreen() == GameScreen::Loading)
        return;
    // Without a listener nobody would show the message, so it returns before the flag below uses
    // up its single showing.
    if (!OnWholeTutorialCompleted.HasListeners() || !CanShowTutorialCompletedMessage()) return;
    OnWholeTutorialCompleted.Raise();
    SetHasSeenTutorialEndMessage(true);
}

}
