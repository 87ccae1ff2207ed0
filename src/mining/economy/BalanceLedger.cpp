/*
 * Corrects the back end's balances before they reach Coins and Gold. Subscribers add their pending
 * amounts to one sum, which is taken off each balance. Leave, Arrive and Settle track which
 * requests overlapped, and the setters refuse a balance from one that did. Balances must be set
 * between Arrive and Settle, while the reply's mark is still held.
 */
#include "mining/economy/BalanceLedger.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"

namespace Tallowfen {

Subscription BalanceLedger::Register(std::function<OnTheirWay()> onItsWay) {
    return counting.Subscribe([onItsWay = std::move(onItsWay)](OnTheirWay& sum) {
        const OnTheirWay amounts = onItsWay();
        // A negative answer must not cancel out what another subscriber has pending, and a large
        // sum stops at the limit instead of wrapping.
        sum.coins = SaturatingAdd(sum.coins, std::max(amounts.coins, 0));
        sum.gold = SaturatingAdd(sum.gold, std::max(amounts.gold, 0));
    });
}

BalanceLedger::OnTheirWay BalanceLedger::Sum() {
    OnTheirWay sum;
    counting.Raise(sum);
    return sum;
}

void BalanceLedger::Leave(std::uint64_t request) {
    const bool beside = !onTheirWay->empty();
    // Overlap marks both sides. If A leaves alone it holds false; when B leaves, A turns true and
    // B starts as true. B keeps its mark after A has arrived.
    for (auto& [other, overlapped] : *onTheirWay) overlapped = true;
    (*onTheirWay)[request] = beside;
}

bool BalanceLedger::Arrive(std::uint64_t request) {
    const auto found = onTheirWay->find(request);
    const bool overlapped = found != onTheirWay->end() && found->second;
    if (found != onTheirWay->end()) onTheirWay->erase(found);
    *handling = {request, overlapped};
    return overlapped;
}

bool BalanceLedger::Settle() {
    *handling = {};
    return onTheirWay->empty();
}

bool BalanceLedger::IsOverlapped(std::uint64_t request) {
    // Arrive has already taken a request out of the map, so while its reply is handled the answer
    // comes from the handling pair.
    if (const auto found = onTheirWay->find(request); found != onTheirWay->end()) return found->second;
    return handling->first == request && handling->second;
}

bool BalanceLedger::SetCoinsFromServer(int coins, std::uint64_t request) {
    if (IsOverlapped(request)) return false;
    // With 500 sent and 120 pending, 380 is stored; the 120 added later make up the 500.
    Coins::SetCoinsFromServer(std::max(SaturatingSubtract(coins, Sum().coins), 0));
    return true;
}

bool BalanceLedger::SetGoldFromServer(int gold, std::uint64_t request) {
    if (IsOverlapped(request)) return false;
    Gold::SetGoldFromServer(std::max(SaturatingSubtract(gold, Sum().gold), 0));
    return true;
}

bool BalanceLedger::RaiseGoldFromServer(int gold, std::uint64_t request) {
    if (IsOverlapped(request)) return false;
    const int least = SaturatingSubtract(gold, Sum().gold);
    // With 300 named and 50 pending, the least is 250: a balance of 200 rises to it, one of 260
    // stays. Both return true.
    if (least > Gold::GetGold()) Gold::SetGoldFromServer(least);
    return true;
}

}
