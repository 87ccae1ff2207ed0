// Payouts, which are recorded and never paid, and the gold safe.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int goldToFillSafe = 500;
constexpr int goldToEmptySafe = 1000;

// The gold that an option costs in the player's country, or else in the first region that offers it.
std::optional<int64_t> PriceInGold(const Call& call, const std::string& type, int64_t value) {
    std::optional<int64_t> price;
    for (const Json& region : call.world.configuration.List("Payouts")) {
        for (const Json& option : region.value("PayoutDatas", Json::array())) {
            // With Json() as the default, Type is compared as stored: a missing or numeric one
            // fails to match instead of throwing.
            if (option.value("Type", Json()) != type || option.value("Value", 0) != value) continue;
            // The first match stands as a fallback, and a later one replaces it only when its
            // region is the player's country. A value of 5 at a GoldToCash of 100 costs 500 gold.
            if (!price || region.value("RegionCode", "") == call.OptionalField("country_code")) {
                price = value * region.value("GoldToCash", 0);
            }
        }
    }
    return price;
}

bool IsStillLocked(const Call& call, const Player& player, const std::string& type, int64_t value) {
    const int64_t lock = int64_t{60} * call.world.configuration.Number("PayoutLockDurationInMinutes");
    // The lock covers the same type and value, so another option stays open. With 60 minutes, a
    // payout at second 10000 still blocks at 13599 and no longer at 13600.
    return call.world.database.Number("SELECT 1 FROM payouts WHERE player = ? AND type = ? AND value = ? AND time > ?",
                                      {player.Id(), type, value, call.now - lock}) != 0;
}

Reply RequestPayout(Call& call) {
    Player player = call.Caller();
    const std::string email = call.Field("email");
    const std::string type = call.Field("type");
    const auto value = ParseNumber(call.Field("value"));
    if (!value || email.find('@') == std::string::npos) throw Refusal{400, "The value or the address is malformed"};

    const int64_t price = PriceInGold(call, type, *value).value_or(0);
    if (price > player.Gold()) return Envelope(player, {{"success", 0}, {"error", NotEnoughCurrency}});
    // An active safe holds back a price of 999 and lets 1000 through.
    const bool keptInSafe = player.Number("safe.active") != 0 && price < goldToEmptySafe;
    // An option that no region offers has price 0, passes the balance check above and is turned
    // down here, without an error code.
    if (price <= 0 || keptInSafe || IsStillLocked(call, player, type, *value)) {
        return Envelope(player, {{"success", 0}});
    }

    call.world.database.Run("INSERT INTO payouts VALUES (?, ?, ?, ?, ?)", {player.Id(), call.now, type, *value, email});
    player.Add("gold", -price);
    // safe.uses stays as it is, so after a payout the safe can be activated again only while
    // PayoutSafeUsageLimit allows it.
    player.SetNumber("safe.active", 0);
    return Envelope(player, {{"success", 1}});
}

Reply ActivateSafe(Call& call) {
    Player player = call.Caller();
    const Configuration& configuration = call.world.configuration;
    if (player.Number("safe.active") != 0 ||
        player.Number("safe.uses") >= configuration.Number("PayoutSafeUsageLimit")) {
        return Envelope(player, {{"error", SafeAlreadyInUse}});
    }
    // The 500 gold must be held but is not taken; activation only adds the prize.
    if (player.Gold() < goldToFillSafe) return Envelope(player, {{"error", NotEnoughCurrency}});

    // The gold is booked at once, and the reply gives the balance as it then stands: the game holds the prize back
    // until its animation adds it.
    const int prize = configuration.Number("PayoutSafeFreeGold");
    player.SetNumber("safe.active", 1);
    player.Add("safe.uses", 1);
    GrantGold(call, player, prize);
    return Envelope(player, {{"reward", {{"type", "gold"}, {"value", prize}}}});
}

}

void AddPayoutRoutes(Router& router) {
    router.Post("payouts/requests", RequestPayout);
    router.Put("safe/gold", ActivateSafe);
}

}
