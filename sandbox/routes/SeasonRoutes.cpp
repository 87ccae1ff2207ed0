// The weekly raffle. A season begins on Monday, its drawing opens on Saturday and it cools down from Sunday noon (UTC).

#include <fmt/format.h>

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int64_t hour = 3600;
constexpr int64_t day = 24 * hour;
constexpr int64_t week = 7 * day;
constexpr int goldPerTicket = 5;
constexpr int goldenTicketsToWin = 5;

// The season that runs at a given time. A player's values carry its id, so every season starts from nothing.
class Season {
public:
    // The division rounds down for times from firstMonday on, so id counts whole weeks: second 0
    // falls in season 0, and season 1 starts at second 345600.
    explicit Season(int64_t now) : now(now), id((now - firstMonday) / week) {}

    int64_t Id() const { return id; }
    int64_t DrawingStart() const { return Start() + 5 * day; }
    int64_t CooldownStart() const { return Start() + 6 * day + 12 * hour; }
    // The game begins a new season only once it is past this second.
    int64_t CooldownEnd() const { return Start() + week - 1; }

    // No upper bound is needed: id comes from the same time, so once the week is over a new Season
    // has the next id and is not cooling down.
    bool IsCoolingDown() const { return now >= CooldownStart(); }
    bool IsDrawing() const { return now >= DrawingStart() && !IsCoolingDown(); }

    std::string Key(std::string_view name) const { return fmt::format("season.{}.{}", id, name); }
    std::string OpenedKey(int64_t ticket) const { return Key(fmt::format("opened.{}", ticket)); }

private:
    // Second 0 was a Thursday, 1 January 1970, so the Monday of that week lies three days before
    // it.
    static constexpr int64_t firstMonday = -3 * day;

    int64_t Start() const { return firstMonday + id * week; }

    int64_t now;
    int64_t id;
};

struct Prize {
    std::string_view currency;
    int value;
};

// Each player's tickets are one deck, shuffled anew every season. Whoever earns all thirty finds five golden ones.
Prize PrizeOfTicket(const Season& season, const Player& player, int64_t ticket) {
    std::vector<Prize> deck(12, {"none", 0});
    deck.insert(deck.end(), 9, {"coins", 1});
    deck.insert(deck.end(), 4, {"coins", 5});
    deck.insert(deck.end(), goldenTicketsToWin, {"golden_ticket", 1});
    // The seed depends on nothing but season and player, so listing and opening rebuild the same
    // order without storing it. A change to the deck, the seed or the shuffle in mid-season would
    // alter the prizes of tickets already shown.
    std::ranges::shuffle(deck, std::mt19937(season.Id() * 1000 + player.Id()));
    // The deck has 12 + 9 + 4 + 5 = 30 cards. The remainder keeps the index valid should the
    // configured cap be higher: ticket 30 repeats ticket 0.
    return deck[ticket % deck.size()];
}

int64_t TicketCount(const Call& call, const Season& season, const Player& player) {
    // Part of a ticket does not count: 14 gold makes 2 tickets.
    return std::min<int64_t>(player.Number(season.Key("gold")) / goldPerTicket,
                             call.world.configuration.Number("SeasonChallengeMaxTicketCap"));
}

// The first player with five golden tickets, or else one of the sandbox's made-up regulars.
Json Winner(const Call& call, const Season& season) {
    if (const auto winner = Player::FindByNumber(call.world.database, season.Key("golden"), goldenTicketsToWin)) {
        const std::string name = winner->Text("name");
        return {{"id", winner->Id()}, {"name", name.empty() ? fmt::format("miner{}", winner->Id()) : name}};
    }
    constexpr std::array regulars = {"pebblefoot", "lanternlu", "nugget_nora", "old-flint"};
    constexpr int firstMadeUpId = 1000000;
    // Id and name both follow from the season, so repeated calls agree: season 2901 gives 1002901
    // and, at index 1, lanternlu.
    return {{"id", firstMadeUpId + season.Id()}, {"name", regulars[season.Id() % regulars.size()]}};
}

Reply Status(Call& call) {
    const Player player = call.Caller();
    const Season season(call.now);
    Json data = {{"id", season.Id()},
                 {"active", true},
                 {"open_start", season.DrawingStart()},
                 {"cooldown_start", season.CooldownStart()},
                 {"cooldown_end", season.CooldownEnd()},
                 {"winner_found", season.IsCoolingDown()}};
    // OpenTickets refuses by now, so the golden counts that Winner looks at are final.
    if (season.IsCoolingDown()) data["winner"] = Winner(call, season);
    return Envelope(player, data);
}

Reply Join(Call& call) {
    Player player = call.Caller();
    const Season season(call.now);
    // In the cooldown nothing is stored, and the reply tells whether the player had joined before.
    // Until then a repeated join overwrites the address.
    if (!season.IsCoolingDown()) {
        player.SetNumber(season.Key("joined"), 1);
        player.SetText(season.Key("email"), call.OptionalField("email"));
    }
    return Envelope(player, {{"is_participating", player.Number(season.Key("joined")) != 0}});
}

Reply ListTickets(Call& call) {
    const Player player = call.Caller();
    const Season season(call.now);
    const int64_t count = season.IsDrawing() ? TicketCount(call, season, player) : 0;
    Json tickets = Json::array();
    for (int64_t ticket = 0; ticket < count; ++ticket) {
        const Prize prize = PrizeOfTicket(season, player, ticket);
        const bool opened = player.Number(season.OpenedKey(ticket)) != 0;
        tickets.push_back({{"currency", prize.currency}, {"value", prize.value}, {"isOpened", opened}});
    }
    return Envelope(player, {{"redeem", !tickets.empty()}, {"rewards", tickets}});
}

Reply OpenTickets(Call& call) {
    Player player = call.Caller();
    const Season season(call.now);
    if (!season.IsDrawing()) throw Refusal{409, "The drawing is not open"};

    int coins = 0;
    for (const std::string& text : Split(call.Field("opened"), ',')) {
        const int64_t ticket = ParseNumber(text).value_or(-1);
        if (ticket < 0 || ticket >= TicketCount(call, season, player)) throw Refusal{400, "There is no such ticket"};
        // A ticket named twice, here or in a later request, is skipped and pays once.
        if (!player.FirstTime(season.OpenedKey(ticket))) continue;
        const Prize prize = PrizeOfTicket(season, player, ticket);
        if (prize.currency == "coins") coins += prize.value;
        if (prize.currency == "golden_ticket") player.Add(season.Key("golden"), prize.value);
    }

    // "coins" holds the prize: the game takes it out again, to hand it over on its reward screen.
    Json data = TicketStanding(call, player);
    data.update(
        {{"coins", int64_t{player.Coins()} + coins}, {"gold", player.Gold()}, {"received", {{"coins", coins}}}});
    Reply reply = Envelope(player, data);
    // Booked after the reply is built, since the sum above already includes the prize: 40 coins
    // and a prize of 6 are reported as 46, where booking first would give 52.
    player.Add("coins", coins);
    return reply;
}

}

void GrantGold(const Call& call, Player& player, int gold) {
    player.Add("gold", gold);
    const Season season(call.now);
    // Gold won before joining or in the cooldown raises the balance but earns no tickets; during
    // the drawing it still does. A grant may overshoot the cap, which TicketCount cuts off: at a
    // cap of 30, 149 gold plus 10 is stored as 159 and stays 30 tickets.
    if (player.Number(season.Key("joined")) != 0 && !season.IsCoolingDown() &&
        TicketCount(call, season, player) < call.world.configuration.Number("SeasonChallengeMaxTicketCap")) {
        player.Add(season.Key("gold"), gold);
    }
}

Json TicketStanding(const Call& call, const Player& player) {
    const Season season(call.now);
    return {{"ticket", TicketCount(call, season, player)},
            {"golden_ticket", player.Number(season.Key("golden"))},
            {"collected_lottery_gold", player.Number(season.Key("gold"))}};
}

void AddSeasonRoutes(Router& router) {
    router.Get("lottery/status", Status);
    router.Post("lotteries", Join);
    router.Get("lottery", ListTickets);
    router.Put("lottery", OpenTickets);
}

}
