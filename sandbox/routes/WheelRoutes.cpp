// The wheel of fortune: a free spin now and then, and short series of bought ones between.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int64_t longestSeries = 3;

bool HasPassed(const Call& call, int64_t since, const std::string& minutesField) {
    return call.now >= since + int64_t{60} * call.world.configuration.Number(minutesField);
}

Json Refused(ErrorCode error, int64_t lastSpin) {
    return {{"success", false}, {"error", error}, {"last_spin", lastSpin}};
}

// Takes the free spin or the price of the next bought one. Gives the reply's data when neither can be had.
std::optional<Json> Charge(const Call& call, Player& player) {
    const int64_t lastFreeSpin = player.Number("wheel.freeSpinTime");
    if (HasPassed(call, lastFreeSpin, "NextFreeSpinInMinutes")) {
        UseFreeSpin(call, player);
        return std::nullopt;
    }

    const auto prices = call.world.configuration.Amounts("WheelOfFortunePurchaseSpinTiers");
    if (prices.empty()) return Refused(DailySpinUsed, lastFreeSpin);

    const int64_t seriesStart = player.Number("wheel.seriesStart");
    const int64_t bought = HasPassed(call, seriesStart, "NextPurchaseSpinInMinutes") ? 0 : player.Number("wheel.tier");
    if (bought >= std::min(longestSeries, std::ssize(prices))) return Refused(NoSpinAvailable, seriesStart);

    const Amount price = prices.at(bought);
    const std::string currency = price.gold ? "gold" : "coins";
    if (player.Number(currency) < price.value) return Refused(NotEnoughCurrency, lastFreeSpin);
    player.Add(currency, -price.value);
    player.SetNumber("wheel.tier", bought + 1);
    if (bought == 0) player.SetNumber("wheel.seriesStart", call.now);
    return std::nullopt;
}

Reply Spin(Call& call) {
    Player player = call.Caller();
    const auto slots = call.world.configuration.Amounts("WheelOfFortuneVisualRewards");
    if (slots.empty()) return Envelope(player, Refused(NoSpinAvailable, call.now));
    if (const auto refusal = Charge(call, player)) return Envelope(player, *refusal);

    // The prize is booked at once, and the reply gives the balance as it then stands, prize included.
    const Amount prize = slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(call.world.random)];
    const Json reward = {{"currency", prize.gold ? "gold" : "coins"}, {"value", prize.value}};
    if (prize.gold) {
        GrantGold(call, player, prize.value);
    } else {
        player.Add("coins", prize.value);
    }
    return Envelope(player, {{"success", true}, {"reward", reward}});
}

}

// The game restarts its free-spin interval from "last_time" and takes its tier from "last_type". Giving it the very
// values that Charge goes by keeps both sides agreed on what the next spin costs.
Json SpinRecord(const Player& player) {
    const int64_t tier = player.Number("wheel.tier");
    return {{"last_type", tier == 0 ? "spin_free" : "spin_tier_" + std::to_string(tier)},
            {"last_time", player.Number("wheel.freeSpinTime")}};
}

void UseFreeSpin(const Call& call, Player& player) {
    player.SetNumber("wheel.freeSpinTime", call.now);
}

void AddWheelRoutes(Router& router) {
    router.Get("spin", Spin);
}

}
