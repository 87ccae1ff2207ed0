#include "mining/economy/BalanceLedger.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"

namespace Tallowfen {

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

void BalanceLedger::SetCoinsFromServer(int coins) {
    Coins::SetCoinsFromServer(std::max(SaturatingSubtract(coins, Sum().coins), 0));
}

void BalanceLedger::SetGoldFromServer(int gold) {
    Gold::SetGoldFromServer(std::max(SaturatingSubtract(gold, Sum().gold), 0));
}

}
