// The finished-offer transactions, and the reward pushes that feed them.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int pushRewardCoins = 25;

Reply ListFinishedOffers(Call& call) {
    Player player = call.Caller();
    return Envelope(player, {{"transactions", player.HandOutTransactions()}});
}

Reply RewardPush(Call& call) {
    Player player = call.Caller();
    const std::string push = call.Field("push_id");
    // The mark is kept per player and push id, so a push reported twice adds its 25 coins once;
    // the repeat gets the same plain reply instead of an error.
    if (player.FirstTime("push." + push)) player.AddTransaction("rewarded_push", pushRewardCoins, push);
    return Envelope(player);
}

}

void AddLedgerRoutes(Router& router) {
    router.Get("offer/list", ListFinishedOffers);
    router.Post("pushes/rewards", RewardPush);
}

}
