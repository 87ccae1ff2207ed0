#pragma once

#include <functional>

#include "engine/base/Event.h"

namespace Tallowfen {

// The coins and gold that the back end has booked and the device has yet to add: a reward that waits on the reward
// screen, a local payout, a prize that is still being shown. Every balance that the back end sends holds them
// already, so each is left out of that balance until the device adds it, or it would count twice. The back end's
// balances reach Coins and Gold through here alone.
class BalanceLedger {
public:
    struct OnTheirWay {
        int coins = 0, gold = 0;
    };

    // Asked whenever a balance comes, for as long as the subscription is kept. What it answers below zero counts as
    // nothing.
    [[nodiscard]] static Subscription Register(std::function<OnTheirWay()> onItsWay);
    static OnTheirWay Sum();

    // Each stores the back end's balance less what is on its way, and never less than nothing.
    static void SetCoinsFromServer(int coins);
    static void SetGoldFromServer(int gold);

private:
    static inline Event<void(OnTheirWay& sum)> counting;
};

}
