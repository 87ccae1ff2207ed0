#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"

namespace Tallowfen {

// The coins and gold that the back end has booked and the device has yet to add: a reward that waits on the reward
// screen, a local payout, a prize that is still being shown. Every balance that the back end sends holds them
// already, so each is left out of that balance until the device adds them, or it would count twice. The back end's
// balances reach Coins and Gold through here alone.
//
// Replies may overtake each other on their way, so a balance comes with the number of the request that it answers,
// in the order in which the requests were sent. One that is older than the balance taken last is the back end's
// standing from before that, and is refused. Coins and gold are ordered each on their own, and the device's own
// changes are no balances of the back end and leave the order alone.
class BalanceLedger {
public:
    struct OnTheirWay {
        int coins = 0, gold = 0;
    };

    // Asked whenever a balance comes, for as long as the subscription is kept. What it answers below zero counts as
    // nothing.
    [[nodiscard]] static Subscription Register(std::function<OnTheirWay()> onItsWay);
    static OnTheirWay Sum();

    // Each stores the back end's balance less what is on its way, and never less than nothing, unless a reply to a
    // later request has set that balance already. Whether it did.
    static bool SetCoinsFromServer(int coins, std::uint64_t request);
    static bool SetGoldFromServer(int gold, std::uint64_t request);

    // For coins or gold that a reply put on their way while its own balance was refused: the newer balance holds them
    // already, so they come off what the device shows until it adds them. A negative amount gives back.
    static void LeaveOutOfNewerCoins(int coins);
    static void LeaveOutOfNewerGold(int gold);

private:
    static inline Event<void(OnTheirWay& sum)> counting;
    // The requests whose balances were taken last; 0 while none has been in this run, and requests count from 1.
    static inline PerRun<std::uint64_t> coinsRequest, goldRequest;
};

}
