// The task locks and local payouts of PreOfferwallController.

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "core/server/ServerCommunicationController.h"
#include "offers/OfferwallController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Lock = LockedPreOfferwallTask;

// These names are part of the stored data: under a changed name, existing locks and payouts would
// not be found again.
constexpr const char* SaveKey = "PreOfferwallSave";
constexpr const char* LocksKey = "PreOfferwallLockedTasks";
constexpr const char* PayoutsKey = "PreOfferwallPendingPayouts";

// Returns a copy, so changing the result leaves the list as it was. Code that must change a stored
// lock has to search the list itself, as SetAppRatedRewardReady does.
std::optional<Lock> FirstOfType(const std::vector<Lock>& locks, PreOfferwallType type) {
    const auto found = std::ranges::find(locks, type, &Lock::Type);
    return found == locks.end() ? std::nullopt : std::optional(*found);
}

}

void PreOfferwallController::OnStart() {
    // Expired locks and pending payouts are noticed by this repeated check, not by an event of
    // their own.
    InvokeRepeating(&PreOfferwallController::CheckTaskLockStates, 0, 1);
}

std::optional<Lock> PreOfferwallController::GetActivePreOfferwallTaskByType(PreOfferwallType type) const {
    return FirstOfType(activePreOfferwallTaskLocks, type);
}

bool PreOfferwallController::IsLockedOfferwallTaskActive(PreOfferwallType type) const {
    return GetActivePreOfferwallTaskByType(type).has_value();
}

std::optional<Lock> PreOfferwallController::GetDefaultPreOfferwallLockedTaskByType(PreOfferwallType type) {
    return FirstOfType(Balancing::Instance->PreOfferwallLockTimes, type);
}

// With flagNoData a caller can tell a task configured with 0 minutes, which gives 0, from one that
// is not configured, which gives -1.
int PreOfferwallController::GetPreOfferwallTaskLockTimeByType(PreOfferwallType type, bool flagNoData) {
    if (const auto configured = GetDefaultPreOfferwallLockedTaskByType(type)) return configured->MinutesLocked;
    return flagNoData ? -1 : 0;
}

std::optional<std::string> PreOfferwallController::GetLockTaskCustomTimerLocalization(PreOfferwallType type) {
    for (Lock& configured : Balancing::Instance->PreOfferwallLockTimes) {
        // An entry without a title of its own is passed over, so a later entry of the same type
        // can still supply one.
        if (configured.Type != type || configured.CustomTitleLocaKey.empty()) continue;
        // The entry is a reference into Balancing, so the key stays replaced there and locks that
        // are started or loaded afterwards take it over.
        if (type == PreOfferwallType::VideoInstall && Helpers::IsIosDevice())
            configured.CustomTitleLocaKey = "PreOfferwall.Task.Timer.VideoInstall.IOS";
        return Helpers::GetLocalizedString(configured.CustomTitleLocaKey);
    }
    return std::nullopt;
}

void PreOfferwallController::OfferwallTaskDone(PreOfferwallType type) {
    // A result below zero covers the missing configuration, so the entry read next has a value.
    if (GetPreOfferwallTaskLockTimeByType(type, true) < 0) return;
    const Lock configured = *GetDefaultPreOfferwallLockedTaskByType(type);
    // This must come before SetTaskLockState, which adds the lock: afterwards the task would count
    // as already locked and would not be paid. The same test keeps a task that is done again
    // during its lock from paying twice.
    if (!PreOfferwallTaskAlreadyLocked(type) && !configured.GiveRewardWhenTimerDone)
        AddNewPendingPreOfferwallPayout(configured);
    SetTaskLockState(type, true);
    if (type != PreOfferwallType::RateOurApp) ServerCommunicationController::Instance->SendAppTaskStarted(type, -1);
}

void PreOfferwallController::SetTaskLockState(PreOfferwallType type, bool isLocked) {
    isLocked ? StartLock(type) : EndLock(type);
}

// Keeps at most one lock for each type. A second start leaves the running lock and its start time
// alone.
void PreOfferwallController::StartLock(PreOfferwallType type) {
    if (PreOfferwallTaskAlreadyLocked(type)) return;
    const auto configured = GetDefaultPreOfferwallLockedTaskByType(type);
    if (!configured) {
        DebugController::LogWarning(fmt::format(
            "Unable to set new locked task of type '{}'. No default task found in Balancing!", NameOf(type)));
        return;
    }
    // Works on a clone, so the start time and the changed coins stay out of the configured entry.
    Lock lock = configured->Clone();
    lock.StartTime = TimeController::GetServerOrLocalUtcTime();
    // It is the back end that pays for a rating.
    if (type == PreOfferwallType::RateOurApp) lock.CoinReward = 0;
    activePreOfferwallTaskLocks.push_back(lock);
    // Stored before listeners hear of it, so whatever they do finds the lock already in the store.
    SaveValues();
    DebugController::Log(fmt::format("Locked Task '{}' added with Reward of {} in {} minutes!", NameOf(type),
                                     lock.CoinReward, lock.MinutesLocked));
    OnPreOfferwallTaskLockStateChanged.Raise(lock);
}

// What happens depends on the coins. With none, only a request for the finished offers is noted.
// With 50 coins and GiveRewardWhenTimerDone, a payout of 50 becomes pending. With 50 coins and
// without that flag nothing is added, because OfferwallTaskDone paid at the start.
void PreOfferwallController::EndLock(PreOfferwallType type) {
    const auto lock = GetActivePreOfferwallTaskByType(type);
    if (!lock) return;
    DebugController::Log(
        fmt::format("Locked Task '{}' ended after {}s", NameOf(type), std::int64_t{lock->MinutesLocked} * 60));
    if (lock->CoinReward <= 0) {
        requestFinishedOffers = true;
    } else if (lock->GiveRewardWhenTimerDone) {
        AddNewPendingPreOfferwallPayout(*lock);
        // Or these very coins would count as a new install video, which is then locked and paid again.
        if (lastOpenedPreOffewallType == type) lastOpenedPreOffewallType = PreOfferwallType::None;
    }
    // Must precede RemoveLock, which tells listeners that the content changed. A list rebuilt at
    // that moment would otherwise find neither lock nor received reward and could show the rating
    // again.
    if (type == PreOfferwallType::RateOurApp) GameState::Instance->SetRewardReceived(&GameState::RateAppRewardReceived);
    RemoveLock(*lock);
}

void PreOfferwallController::RemoveActivePreOfferwallTaskLock(PreOfferwallType type) {
    auto lock = GetActivePreOfferwallTaskByType(type);
    if (!lock) return;
    // The lock is a copy, so only the listeners of RemoveLock see it as ended; the stored one is
    // then erased by its type.
    lock->SetEnded();
    RemoveLock(*lock);
}

// Listeners are told while the lock is still in the list, so IsLockedOfferwallTaskActive still
// answers true for them. The task passed in must not be an element of that list, because erasing
// moves the elements while task.Type is still being read.
void PreOfferwallController::RemoveLock(const Lock& task) {
    OnPreOfferwallTaskLockStateChanged.Raise(task);
    std::erase_if(activePreOfferwallTaskLocks, [&](const Lock& lock) { return lock.Type == task.Type; });
    SaveValues();
    if (IsOneTimeTask(task.Type)) OnPreOfferwallContentUpdated.Raise();
}

// Fills in the coins that StartLock had set to 0. With a positive amount EndLock no longer takes
// its path for locks without coins. Without a running lock the amount is dropped.
void PreOfferwallController::SetAppRatedRewardReady(int amount) {
    const auto lock = std::ranges::find(activePreOfferwallTaskLocks, PreOfferwallType::RateOurApp, &Lock::Type);
    if (lock == activePreOfferwallTaskLocks.end()) return;
    lock->CoinReward = amount;
    SaveValues();
    DebugController::Log(fmt::format("PreOfferwallController.SetAppRatedRewardReady({})", amount));
}

void PreOfferwallController::CheckTaskLockStates() {
    // Walks over a copy, because ending a lock erases it from the original list.
    for (const Lock& lock : std::vector(activePreOfferwallTaskLocks))
        if (!lock.IsLocked()) SetTaskLockState(lock.Type, false);
    // Comes after the locks, so a payout added by a lock that has just ended can be flushed in the
    // same pass.
    CheckDoneTaskPayouts();
}

void PreOfferwallController::AddNewPendingPreOfferwallPayout(const Lock& task) {
    // The comparison is by payout name, so a pending payout of one type also holds back another
    // type with the same name.
    if (!PendingPreOfferwallPayoutExists(task.Type)) AddNewPendingPreOfferwallPayout(task.Type, task.CoinReward);
}

// Adds without looking for a pending payout; that check is made in the overload that takes a lock.
void PreOfferwallController::AddNewPendingPreOfferwallPayout(PreOfferwallType type, int reward) {
    pendingRewardPayouts.emplace_back(GetPreOfferwallTaskPayoutType(type), reward, "");
    SaveValues();
}

bool PreOfferwallController::PendingPreOfferwallPayoutExists(PreOfferwallType type) const {
    return std::ranges::count(pendingRewardPayouts, GetPreOfferwallTaskPayoutType(type), &FinishedOfferData::Type) > 0;
}

void PreOfferwallController::CheckDoneTaskPayouts() {
    // Until the app has finished loading, payouts stay pending and stored, and a later pass picks
    // them up.
    if (pendingRewardPayouts.empty() || !appFinishedLoading) return;
    if (std::exchange(requestFinishedOffers, false) && ServerCommunicationController::Instance)
        ServerCommunicationController::Instance->GetFinishedOffers();
    // The list is turned into the transaction format while it is still full; emptying it comes
    // last.
    OfferwallController::Instance->ReceivedFinishedOffers(GetFinishedTasksJson());
    UI::UIController::Instance->OpenScreen(UI::GameScreen::OfferReward);
    SetPreOfferwallRewardsPayedOut();
}

int PreOfferwallController::GetPendingPayoutCoins() const {
    int coins = 0;
    // Negative amounts count as 0 and the sum stops at its limit instead of wrapping: 30, -5 and
    // 20 give 50.
    for (const auto& payout : pendingRewardPayouts) coins = SaturatingAdd(coins, std::max(payout.Amount, 0));
    return coins;
}

Json PreOfferwallController::GetFinishedTasksJson() const {
    return FinishedOfferData::ToTransactionList(pendingRewardPayouts);
}

void PreOfferwallController::SetPreOfferwallRewardsPayedOut() {
    pendingRewardPayouts.clear();
    SaveValues();
}

// Builds the same format as the flush for a single payout, without touching the pending list or
// the store.
Json PreOfferwallController::GeneratePayoutResponse(const std::string& type, int reward, const std::string& offerId) {
    return FinishedOfferData::ToTransactionList({FinishedOfferData(type, reward, offerId)});
}

// Writes both lists together under one key, so each change replaces the whole stored state. The
// returned value has the form that LoadValues accepts.
Json PreOfferwallController::SaveValues() const {
    Json locks = Json::Array(), payouts = Json::Array();
    for (const Lock& lock : activePreOfferwallTaskLocks) locks.Add(lock.Serialize());
    for (const auto& payout : pendingRewardPayouts) payouts.Add(payout.Save());
    Json saved = Json::Object({{LocksKey, locks}, {PayoutsKey, payouts}});
    Store::SetJson(SaveKey, saved);
    return saved;
}

void PreOfferwallController::LoadValues(const Json& json) {
    const Json saved = json.Exists() ? json : Store::GetJson(SaveKey);
    // With neither a given nor a stored value, the lists in memory stay as they are; otherwise
    // both are replaced.
    if (!saved.Exists()) return;

    activePreOfferwallTaskLocks.clear();
    for (const Json& lock : saved[LocksKey].Items()) LoadLock(lock);

    pendingRewardPayouts.clear();
    for (const Json& element : saved[PayoutsKey].Items()) {
        const auto payout = FinishedOfferData::ParseFinishedOfferData(element);
        // Payouts of zero or less are dropped with the same warning as unreadable ones, so what is
        // loaded always has coins to give.
        if (payout && payout->Amount > 0)
            pendingRewardPayouts.push_back(*payout);
        else
            DebugController::LogWarning("Error parsing stored jsonPendingPreOfferwallPayouts json: " + element.Print());
    }
}

// The stored start time is combined with the current configuration: a lock saved with 60 minutes
// continues with 30 if that is configured now. GiveRewardWhenTimerDone is not taken over, since it
// tells whether the reward was already paid at the start. Balancing must exist before a stored
// lock is loaded.
void PreOfferwallController::LoadLock(const Json& json) {
    auto lock = Lock::Deserialize(json);
    if (!lock || lock->IsNull()) return;
    if (const auto configured = GetDefaultPreOfferwallLockedTaskByType(lock->Type)) {
        lock->MinutesLocked = configured->MinutesLocked;
        lock->TimerEndsAtMidnight = configured->TimerEndsAtMidnight;
        lock->CustomTitleLocaKey = configured->CustomTitleLocaKey;
        // A rating keeps its stored coins, either the 0 from StartLock or the amount from
        // SetAppRatedRewardReady; the configured value would undo both.
        if (lock->Type != PreOfferwallType::RateOurApp) lock->CoinReward = configured->CoinReward;
    } else {
        DebugController::LogWarning(
            fmt::format("Unable to add Balancing-values to loaded lockedTask. No Default-LockedTask of type '{}' found "
                        "in Balancing!",
                        NameOf(lock->Type)));
    }
    activePreOfferwallTaskLocks.push_back(*lock);
    OnPreOfferwallTaskLockStateChanged.Raise(*lock);
}

}
