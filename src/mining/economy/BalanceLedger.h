#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"

namespace Tallowfen {

// The coins and gold that the back end has booked and the device has yet to add: a reward that waits on the reward
// screen, a local payout, a prize that is still being shown. Every balance that the back end sends holds them
// already, so each is left out of that balance until the device adds them, or it would count twice. The back end's
// balances reach Coins and Gold through here alone.
//
// Each request goes out on a connection of its own, and a back end books them in any order, whatever order their
// replies come in. Two requests that touch the standing and were on their way at the same time (one left before the
// other's reply had been handled) may have been booked either way round, so neither reply tells the balance as it
// stands: a balance is taken only from a reply whose request had no other such request beside it at any moment
// between its leaving and its reply. For the others the device asks for the standing once all have come back.
class BalanceLedger {
public:
    struct OnTheirWay {
        int coins = 0, gold = 0;
    };

    // Asked whenever a balance comes, for as long as the subscription is kept. What it answers below zero counts as
    // nothing.
    [[nodiscard]] static Subscription Register(std::function<OnTheirWay()> onItsWay);
    static OnTheirWay Sum();

    // Told as each request that touches the standing leaves, as its reply comes (or it is given up), and once that
    // reply has been handled. Arrive says whether another was on its way beside it; Settle whether none is now.
    static void Leave(std::uint64_t request);
    static bool Arrive(std::uint64_t request);
    static bool Settle();
    // Whether the request, on its way or being handled, had another beside it. A number never told of had none.
    static bool IsOverlapped(std::uint64_t request);

    // Each stores the back end's balance less what is on its way, and never less than nothing, unless the request had
    // another beside it. Whether it did.
    static bool SetCoinsFromServer(int coins, std::uint64_t request);
    static bool SetGoldFromServer(int gold, std::uint64_t request);
    // For gold that the back end names as the least the player holds: it raises the balance, less what is on its way,
    // and never lowers it. Whether it took the value.
    static bool RaiseGoldFromServer(int gold, std::uint64_t request);

private:
    static inline Event<void(OnTheirWay& sum)> counting;
    // Each request on its way, and whether another was beside it; and the one whose reply is being handled.
    static inline PerRun<std::map<std::uint64_t, bool>> onTheirWay;
    static inline PerRun<std::pair<std::uint64_t, bool>> handling;
};

}
