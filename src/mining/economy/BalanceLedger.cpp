#include "mining/economy/BalanceLedger.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"

namespace Tallowfen {
namespace {

// Moves the mark on when the request is newer than the one whose balance was taken last.
bool IsNewest(std::uint64_t request, std::uint64_t& taken) {
    if (BalanceLedger::IsCrossed(request) || request <= taken) return false;
    taken = request;
    return true;
}

}

Subscription BalanceLedger::Register(std::function<OnTheirWay()> onItsWay) {
    return counting.Subscribe([onItsWay = std::move(onItsWay)](OnTheirWay& sum) {
        const OnTheirWay amounts = onItsWay();
        sum.coins = SaturatingAdd(sum.coins, std::max(amounts.coins, 0));
        sum.gold = SaturatingAdd(sum.gold, std::max(amounts.gold, 0));
    });
}

BalanceLedger::OnTheirWay BalanceLedger::Sum() {
    OnTheirWay sum;
    counting.Raise(sum);
    return sum;
}

bool BalanceLedger::Arrive(std::uint64_t request) {
    if (IsCrossed(request)) return true;
    *newestArrived = request;
    return false;
}

bool BalanceLedger::IsCrossed(std::uint64_t request) {
    return request < *newestArrived;
}

BalanceLedger::Hold::Hold() {
    ++*holds;
}

BalanceLedger::Hold::~Hold() {
    // A game started again meanwhile has counted afresh.
    if (*holds > 0) --*holds;
}

bool BalanceLedger::AreBalancesHeld() {
    return *holds > 0;
}

bool BalanceLedger::SetCoinsFromServer(int coins, std::uint64_t request) {
    if (!IsNewest(request, *coinsRequest)) return false;
    Coins::SetCoinsFromServer(std::max(SaturatingSubtract(coins, Sum().coins), 0));
    return true;
}

bool BalanceLedger::SetGoldFromServer(int gold, std::uint64_t request) {
    if (!IsNewest(request, *goldRequest)) return false;
    Gold::SetGoldFromServer(std::max(SaturatingSubtract(gold, Sum().gold), 0));
    return true;
}

bool BalanceLedger::RaiseGoldFromServer(int gold, std::uint64_t request) {
    if (IsCrossed(request)) return false;
    const int least = SaturatingSubtract(gold, Sum().gold);
    if (least > Gold::GetGold()) Gold::SetGoldFromServer(least);
    return true;
}

}
