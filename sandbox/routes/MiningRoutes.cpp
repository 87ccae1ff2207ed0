// Mining runs, miners, gamble mines and the currency standing.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int mostGambleCoins = 100;

int Wage(const Call& call) {
    return call.world.configuration.Number("MinerWageInCoins");
}

// The device alone knows when a run is over and its miner free, so only the wage is checked.
Json StartRun(Call& call, Player& player) {
    if (player.Coins() < Wage(call)) return {{"success", -1}, {"error", NotEnoughCurrency}};
    player.Add("coins", -Wage(call));
    player.Add("runs", 1);
    return {{"success", 0}};
}

Json EndRun(Call& call, Player& player) {
    if (player.Number("runs") == 0) return {{"success", -1}};
    player.Add("runs", -1);
    GrantGold(call, player, 1);
    return {{"success", 0}};
}

Json AddMiner(Call& call, Player& player) {
    if (player.Number("miners") >= call.world.configuration.Number("MaxMiners")) return {{"success", -1}};
    player.Add("miners", 1);
    return {{"success", 0}};
}

Json StartGamble(Call& call, Player& player) {
    player.Add("coins", -Wage(call));
    return {{"success", 0}};
}

Json EndGamble(Call& call, Player& player) {
    // Reading a very deeply nested text would overflow the stack.
    constexpr size_t longestRewards = 200;
    const Json rewards = Json::parse(call.Field("rewards").substr(0, longestRewards), nullptr, false);
    const auto winnings = [&](const char* currency, int most) {
        const auto value = rewards.find(currency);
        if (value == rewards.end() || !value->is_number_unsigned() || value->get<uint64_t>() > uint64_t(most)) {
            throw Refusal{400, "No gamble mine yields these rewards"};
        }
        return value->get<int>();
    };
    player.Add("coins", winnings("coins", mostGambleCoins));
    GrantGold(call, player, winnings("gold", 1));
    return {{"success", 0}};
}

const std::map<std::string, Json (*)(Call&, Player&)> actions = {
    {"earn_gold_start", StartRun}, {"earn_gold_end", EndRun}, {"add_miner", AddMiner},
    {"gamble_start", StartGamble}, {"gamble_end", EndGamble},
};

Reply Act(Call& call) {
    Player player = call.Caller();
    const auto action = actions.find(call.Field("action"));
    if (action == actions.end()) throw Refusal{400, "There is no such action"};
    return Envelope(player, action->second(call, player));
}

Reply Standing(Call& call) {
    Player player = call.Caller();
    Json data = {{"coins", player.Coins()},
                 {"gold", player.Gold()},
                 {"current_miner", player.Number("miners")},
                 {"current_working_miner", player.Number("runs")},
                 {"safe", player.Number("safe.active") != 0},
                 {"safe_activations", player.Number("safe.uses")}};
    data.update(TicketStanding(call, player));
    return Envelope(player, data);
}

}

void AddMiningRoutes(Router& router) {
    router.Post("actions", Act);
    router.Get("currency/standing", Standing);
    // No account is older than the sandbox, so there are no balances of the device to take over.
    router.Post("currencies/syncs", Standing);
}

}
