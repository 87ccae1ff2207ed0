#pragma once

#include "engine/Engine.h"
#include "offers/FinishedOfferData.h"
#include "offers/tasks/LockedPreOfferwallTask.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Starts the offer sources and tasks of the pre-offerwall, locks those that were done for their configured time, and
// pays the rewards that the device pays itself. Locks and payouts are in the store from the moment they change.
class PreOfferwallController : public Singleton<PreOfferwallController> {
public:
    using LockedPreOfferwallTask = Tallowfen::LockedPreOfferwallTask;

    static inline Event<void(PreOfferwallType type, bool success)> OnPreOfferwallTaskStarted;
    // A lock was added or loaded, or is about to be removed.
    static inline Event<void(const LockedPreOfferwallTask& task)> OnPreOfferwallTaskLockStateChanged;
    static inline Event<void()> OnPreOfferwallContentUpdated;
    static inline Event<void()> OnPreOfferwallNextAppOfTheDayLoadStarted, OnPreOfferwallAllAppOfTheDaysLoadStarted;

    bool HasPlayerClickedOnOfferwallEntry = false;

    // Forgotten on the main screen.
    PreOfferwallType LastOpenedPreOffewallType() const { return lastOpenedPreOffewallType; }
    void SetLastOpenedPreOffewallType(PreOfferwallType type) { lastOpenedPreOffewallType = type; }

    void OpenPreOfferwall();
    // Opens an offer wall, an offer list or the rating dialog; false when nothing was opened.
    bool StartAction(PreOfferwallType type);
    static void ReportTaskStarted(PreOfferwallType offerwallType, bool success);
    // Moves on to the next app of the first provider that has one, or has them all reload.
    void GetNextAppOfTheDay();

    // These two read the Android areas on every platform.
    std::vector<PreOfferwallType> GetAvailablePreOfferwallTasks() const;
    std::vector<PreOfferwallType> GetAvailablePreOfferwallBestDeals() const;
    static std::string GetPreOfferwallTaskPayoutType(PreOfferwallType type);
    static bool IsOneTimeTask(PreOfferwallType type);
    std::string GetKazoolinkId() const;
    static Json GeneratePayoutResponse(const std::string& type, int reward, const std::string& offerId);

    // Locks the task, pays it if it is paid at once, and reports it. Does nothing for a task without a lock time.
    void OfferwallTaskDone(PreOfferwallType type);
    void OfferwallTaskFinished();
    void HandleOnSoftGamesOfferClicked();

    void SetTaskLockState(PreOfferwallType type, bool isLocked);
    // Ends the lock early and pays nothing.
    void RemoveActivePreOfferwallTaskLock(PreOfferwallType type);
    void SetAppRatedRewardReady(int amount);
    bool IsLockedOfferwallTaskActive(PreOfferwallType type) const;
    bool PreOfferwallTaskAlreadyLocked(PreOfferwallType type) const { return IsLockedOfferwallTaskActive(type); }
    std::optional<LockedPreOfferwallTask> GetActivePreOfferwallTaskByType(PreOfferwallType type) const;
    static std::optional<LockedPreOfferwallTask> GetDefaultPreOfferwallLockedTaskByType(PreOfferwallType type);
    // In minutes; for a task without a lock time -1 with flagNoData, else 0.
    static int GetPreOfferwallTaskLockTimeByType(PreOfferwallType type, bool flagNoData);
    static std::optional<std::string> GetLockTaskCustomTimerLocalization(PreOfferwallType type);

    // Does nothing while a payout of the same payout type is pending.
    void AddNewPendingPreOfferwallPayout(const LockedPreOfferwallTask& task);
    void AddNewPendingPreOfferwallPayout(PreOfferwallType type, int reward);
    bool PendingPreOfferwallPayoutExists(PreOfferwallType type) const;
    // The coins of the payouts that wait for the next flush.
    int GetPendingPayoutCoins() const;

    Json SaveValues() const;
    // Reads the store unless it is given a value.
    void LoadValues(const Json& json = {});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void HandleOnAppStartFinished() { appFinishedLoading = true; }
    void HandleOnGameScreenChanged(UI::GameScreen screen);
    void HandleOnReceiveReward(bool receivedCoins);
    void HandleOnPreOfferwallTaskStarted(PreOfferwallType type, bool success);
    void HandleOnUserLeftForAppRating(int stars);
    void CheckVideoInstallTaskStarted();

    void StartLock(PreOfferwallType type);
    void EndLock(PreOfferwallType type);
    void RemoveLock(const LockedPreOfferwallTask& task);
    void LoadLock(const Json& json);
    void CheckTaskLockStates();
    void CheckDoneTaskPayouts();
    Json GetFinishedTasksJson() const;
    void SetPreOfferwallRewardsPayedOut();

    PreOfferwallType lastOpenedPreOffewallType = PreOfferwallType::None;
    std::vector<LockedPreOfferwallTask> activePreOfferwallTaskLocks;
    std::vector<FinishedOfferData> pendingRewardPayouts;
    // The back end books a local payout when it is due, so its balances leave the payout out until the flush.
    Subscription payoutsInLedger;
    bool requestFinishedOffers = false;
    bool appFinishedLoading = false;
    std::string kazoolinkAndroidId = Settings::Get("KazoolinkAndroidId");
    std::string kazoolinkIosId = Settings::Get("KazoolinkIosId");
};

}
