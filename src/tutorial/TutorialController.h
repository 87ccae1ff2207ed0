#pragma once

#include <string>

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Holds the first-run tutorial's step, from 0 to 14, and the three smaller parts that follow it: the gamble mine, the
// four task tutorials and the closing message. It draws nothing; the screens react to its events and move it on.
class TutorialController : public Singleton<TutorialController> {
public:
    static constexpr int TutorialStepWelcome = 1;
    static constexpr int TutorialStepWorkerIntro = 2;
    static constexpr int TutorialStepWorkerPayment = 3;
    static constexpr int TutorialStepTapToPlaceMiner = 4;
    static constexpr int TutorialStepBoostMiner = 5;
    static constexpr int TutorialStepShopIntro_Skipped = 6;
    static constexpr int TutorialStepTapToCollectGold = 7;
    static constexpr int TutorialStepPayoutMenuInfo = 8;
    static constexpr int TutorialStepPayoutIntro = 9;
    static constexpr int TutorialStepGooglePlayLogin = 10;
    static constexpr int TutorialStepEarnCoinsIntro = 11;
    static constexpr int TutorialStepOffersOnlyOnce = 12;
    static constexpr int TutorialStepBestOffersIntro = 13;
    static constexpr int TutorialStepEnd = 14;

    static constexpr int TutorialMineId = 11;
    static constexpr int TutorialGameMineId = 37;

    using OnCurrentTutorialStepChangedHandler = void(int currentTutorialStep);
    using OnGameMineTutorialStateChangedHandler = void(bool isActive);
    using OnDynamicPreOfferwallTutorialStateChangedHandler = void(PreOfferwallType offerwallType, bool started);
    using OnWholeTutorialCompletedHandler = void();
    // Carries the final step, after any that are skipped.
    static inline Event<OnCurrentTutorialStepChangedHandler> OnCurrentTutorialStepChanged;
    static inline Event<OnGameMineTutorialStateChangedHandler> OnGameMineTutorialStateChanged;
    static inline Event<OnDynamicPreOfferwallTutorialStateChangedHandler> OnDynamicPreOfferwallTutorialStateChanged;
    static inline Event<OnWholeTutorialCompletedHandler> OnWholeTutorialCompleted;

    // At the app's start. A player whose progress was kept has spent the first wage and mine, so cannot begin again.
    void StartOrResume();
    int CurrentTutorialStep() const { return currentTutorialStep; }
    void SetCurrentTutorialStep(int step);
    // Adds one to whatever the step is after the delay; never inside the call.
    void IncreaseTutorialStep(float delay);
    // Adds one now, if the tutorial stands at that step.
    void CompleteStep(int step);

    bool IsInTutorial() const { return _isGameMineTutorialStateActive || currentTutorialStep < TutorialStepEnd; }
    // The second of these steps is on the payout screen, but another screen can take the player away from it.
    static bool LeadsToPayouts(int step) {
        return step == TutorialStepPayoutMenuInfo || step == TutorialStepPayoutIntro;
    }
    bool IsGameMineTutorialStateActive() const { return _isGameMineTutorialStateActive; }
    // Frees a player who lacks the miner or the wage for it. Any later gamble game then counts.
    void PostponeGameMineTutorial();
    bool HasCompletedWholeTutorial() const;

    PreOfferwallType CurrentDynamicTutorial() const { return currentDynamicTutorial; }
    static bool HasDynamicTutorial(PreOfferwallType type);
    void ShowDynamicTutorial(PreOfferwallType preOfferwallTaskType);
    // None stands for the one that is running.
    void ReportDynamicTutorialEnded(PreOfferwallType preOfferwallTaskType);
    void ReportTutorialOfferwallUserActionOnce(const std::string& tutorialType, bool skipped);

    // These flags live in the store alone.
    bool HasSeenGameMineTutorial() const { return Store::GetBool("HasSeenGameMineTutorial"); }
    void SetHasSeenGameMineTutorial(bool seen) { Store::SetBool("HasSeenGameMineTutorial", seen); }
    bool HasSeenTapResearchTutorial() const { return Store::GetBool("HasSeenTapResearchTutorial"); }
    void SetHasSeenTapResearchTutorial(bool seen) { Store::SetBool("HasSeenTapResearchTutorial", seen); }
    bool HasSeenOstrevelTutorial() const { return Store::GetBool("HasSeenOstrevelTutorial"); }
    void SetHasSeenOstrevelTutorial(bool seen) { Store::SetBool("HasSeenOstrevelTutorial", seen); }
    bool HasSeenVideoShowTutorial() const { return Store::GetBool("HasSeenVideoShowTutorial"); }
    void SetHasSeenVideoShowTutorial(bool seen) { Store::SetBool("HasSeenVideoShowTutorial", seen); }
    bool HasSeenFriendsInviteTutorial() const { return Store::GetBool("HasSeenFriendsInviteTutorial"); }
    void SetHasSeenFriendsInviteTutorial(bool seen) { Store::SetBool("HasSeenFriendsInviteTutorial", seen); }
    bool HasSeenTutorialEndMessage() const { return Store::GetBool("HasSeenTutorialEndMessage"); }
    void SetHasSeenTutorialEndMessage(bool seen) { Store::SetBool("HasSeenTutorialEndMessage", seen); }
    bool HasSeenShopIntroduction() const { return Store::GetBool("HasSeenShopTutorial"); }
    void SetHasSeenShopIntroduction(bool seen) { Store::SetBool("HasSeenShopTutorial", seen); }
    bool HasSeenFriendsInviteIntroduction() const { return Store::GetBool("HasSeenFriendsInviteDescription"); }
    void SetHasSeenFriendsInviteIntroduction(bool seen) { Store::SetBool("HasSeenFriendsInviteDescription", seen); }
    bool ConvertedSaveTo_v1_6_2() const { return Store::GetBool("ConvertedSaveTo_v1_6_2"); }
    void SetConvertedSaveTo_v1_6_2(bool converted) { Store::SetBool("ConvertedSaveTo_v1_6_2", converted); }

    void SaveValues() const;
    void LoadValues();

private:
    void OnEnable() override;

    void GoToNextTutorialStep();
    void SetIsGameMineTutorialStateActive(bool isActive);
    bool IsGameMineTutorialAvailable() const;
    bool CompletedAllOfferwallTutorialSteps() const;
    bool CanShowTutorialCompletedMessage() const;

    void HandleOnGameScreenChanged(UI::GameScreen gameScreen);
    void HandleOnPreOfferwallTaskStarted(PreOfferwallType type, bool success);
    void HandleOnBoostSuccessfullFeedbackClosed();
    void HandleOnGameFinished();

    int currentTutorialStep = 0;
    bool _isGameMineTutorialStateActive = false;
    PreOfferwallType currentDynamicTutorial = PreOfferwallType::None;
};

}
