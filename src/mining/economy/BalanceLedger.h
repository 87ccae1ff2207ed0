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
// Each request goes out on a connection of its own, and a back end books them in any order. A balance comes with the
// number of the request that it answers, in the order in which the requests were sent. A reply that arrives after
// the reply to a later request has crossed it: the device cannot tell which of the two the back end booked last, so
// the crossed reply's balance is refused, and the device asks for the standing once more. A balance older than the one
// taken last is refused as well. The device's own changes are no balances of the back end and leave the order alone.
//
// While a crossed reply is handled the balances do not move at all: what its request took or gave may be in the
// balance shown already or not, and the standing that comes next tells, where the device could only guess.
class BalanceLedger {
public:
    struct OnTheirWay {
        int coins = 0, gold = 0;
    };

    // Asked whenever a balance comes, for as long as the subscription is kept. What it answers below zero counts as
    // nothing.
    [[nodiscard]] static Subscription Register(std::function<OnTheirWay()> onItsWay);
    static OnTheirWay Sum();

    // Told of every reply that speaks of the back end's standing as it arrives, before it is handled. Whether it
    // crossed the reply to a later request.
    static bool Arrive(std::uint64_t request);
    // Whether the reply to this request arrived after that to a later one.
    static bool IsCrossed(std::uint64_t request);

    // Keeps coins and gold as they are for as long as it lives.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    static bool AreBalancesHeld();

    // Each stores the back end's balance less what is on its way, and never less than nothing, unless the reply
    // crossed another or a reply to a later request has set that balance already. Whether it did.
    static bool SetCoinsFromServer(int coins, std::uint64_t request);
    static bool SetGoldFromServer(int gold, std::uint64_t request);
    // For gold that the back end names as the least the player holds: it raises the balance, less what is on its way,
    // and never lowers it. Whether it took the value.
    static bool RaiseGoldFromServer(int gold, std::uint64_t request);

private:
    static inline Event<void(OnTheirWay& sum)> counting;
    // The requests whose balances were taken last, and the latest whose reply has arrived; 0 while none has been in
    // this run, and requests count from 1.
    static inline PerRun<std::uint64_t> coinsRequest, goldRequest, newestArrived;
    static inline PerRun<int> holds;
};

}
