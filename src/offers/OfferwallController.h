#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/Engine.h"
#include "offers/FinishedOfferData.h"
#include "offers/PreOfferwallType.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Takes in finished offers: applies each by its type and holds its coins until the reward screen grants them. The
// pending reward is in the store from the moment it changes. It also knows when happy hours are.
class OfferwallController : public Singleton<OfferwallController> {
public:
    using OnReceiveRewardHandler = void(bool hasReceivedCoins);
    // Raised after every list of transactions, with whether coins are pending then.
    static inline Event<OnReceiveRewardHandler> OnReceiveReward;
    static inline Event<void()> OnVideoWallVideoFinished, OnVideoWallCompleted;

    // Asks the back end, unless the player has no id there yet.
    void CheckFinishedOffers();
    // Takes {"transactions": [...]}. A list that comes with the back end's coin balance, which holds its transactions
    // already, leaves the coins at that balance: a debt on the list is not taken a second time. That balance answers
    // the request of that number, and the ledger may refuse it; then the standing that is asked for next settles it.
    void ReceivedFinishedOffers(const Json& jsonFinishedOffers) {
        ReceivedFinishedOffers(jsonFinishedOffers, std::nullopt, 0);
    }
    void ReceivedFinishedOffers(const Json& jsonFinishedOffers, std::optional<int> backEndCoins, std::uint64_t request);
    int GetRewardedCoins() const { return currentCoinReward; }
    int GetRewardedCoins(const std::string& type);
    // A line for each type that brought coins. Past `mostLines`, the last line stands for the rest together.
    std::string GetRewards(std::size_t mostLines = std::numeric_limits<std::size_t>::max()) const;
    void GiveUserRewardedCoins();
    // Takes a pending reward below zero from the balance.
    void ReduceUserCoins();

    // Happy hours only show banners; no amount is multiplied on the device.
    bool IsHappyHoursActive();
    TimeSpan GetTimeLeftInHappyHours();
    bool HappyHoursActiveForOfferType(PreOfferwallType type);
    // Each is taken from the configuration once in a run.
    DateTime HappyHoursStartDateTime();
    DateTime HappyHoursEndDateTime();

    void SaveValues() const;
    void LoadValues();

private:
    struct PendingCoins {
        std::string Type;
        int Value = 0;

        JSON_FIELDS(Type, Value)
    };

    void OnCreate() override;
    void OnEnable() override;
    void HandleOnPostGameScreenChanged(UI::GameScreen screen);

    // True when the transaction asks for the reward screen at once.
    bool Apply(FinishedOfferData offer);
    const PendingCoins* FindPending(const std::string& type) const;
    void AddPending(const std::string& type, int amount);
    void ClearPendingReward();

    void InitSuperRewards();
    Routine InitSuperRewardsOnceAddressIsKnown();
    static void OnUserPointsChanged(int points);

    // The pending reward is booked at the back end already, so its balances leave it out until it is collected.
    Subscription pendingInLedger;
    std::unordered_set<FinishedOfferData> finishedOffers;
    // In the order in which the types first came. A list may bring any number of types, so each is found by its
    // place in `pendingIndex`, not by a search.
    std::vector<PendingCoins> rewardDict;
    std::unordered_map<std::string, std::size_t> pendingIndex;
    int currentCoinReward = 0;

    static constexpr DateTime nullDateTime = EarliestTime;
    static constexpr TimeSpan nullTimeSpan{};
    DateTime happyHoursStartDateTime = nullDateTime, happyHoursEndDateTime = nullDateTime;

    std::string superRewardsAppCodeAndroid = Settings::Get("SuperRewardsAppCodeAndroid");
    std::string superRewardsAppCodeIOS = Settings::Get("SuperRewardsAppCodeIOS");
};

}
