// How the back end learns that an outside offer is complete: from a network's server, or through the offer's link.

#include "sandbox/feeds/SampleOffers.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int64_t mostWallCoins = 10'000;

// The type of a transaction, by the name of the wall's network.
const std::map<std::string, std::string> wallTypes = {
    {"Fyber", "fyber"},           {"Kazoolink", "kazoo"},         {"NativeX", "native_x"},
    {"Supersonic", "ironsource"}, {"TapResearch", "tapresearch"}, {"Pollfish", "pollfish"},
};

const std::map<std::string, std::string> partnerTypes = {
    {"Ostrevel", "ostrevel"}, {"Vantorel", "vantorel"},   {"Glimmerdune", "glimmerdune"},
    {"Fennacle", "fennacle"}, {"Harrowind", "harrowind"}, {"Zoru", "zoru"},
    {"Lovoo", "lovoo"},       {"ABCMouse", "abc_mouse"},  {"Sorrelbay", "sorrel_bay"},
};

Reply WallCompletion(Call& call) {
    const auto type = wallTypes.find(call.Field("network"));
    const auto amount = ParseNumber(call.Field("amount"));
    if (type == wallTypes.end() || !amount || *amount < -mostWallCoins || *amount > mostWallCoins) {
        throw Refusal{400, "No wall has such an offer"};
    }
    NamedPlayer(call, call.Field("user")).AddTransaction(type->second, int(*amount), call.OptionalField("offer"));
    return JsonReply({{"success", true}});
}

Reply CompleteOnce(Player player, const std::string& type, int coins, const std::string& offerId) {
    if (player.FirstTime("offer." + type + "." + offerId)) player.AddTransaction(type, coins, offerId);
    return PageReply("Sample offer completed",
                     "There is nothing to install: opening this page has completed the offer, which pays once. Go back "
                     "to Tallowfen to collect your coins.");
}

Reply CompleteFeedOffer(Call& call) {
    const std::string& provider = call.path[2];
    const auto offers = SampleOffersOf(call, provider);
    const int64_t position = ParseNumber(call.Field("position")).value_or(-1);
    if (position < 0 || position >= std::ssize(offers)) throw Refusal{400, "There is no such offer"};

    // Two of the feeds are not told the player's id. Their offers count for whoever registered last.
    std::string user = call.OptionalField("user");
    if (user.empty()) user = call.world.database.Text("SELECT max(id) FROM players");
    const SampleOffer& offer = offers[position];
    return CompleteOnce(NamedPlayer(call, user), provider, offer.coins, std::to_string(offer.id));
}

Reply CompletePartner(Call& call, const std::string& partner, const std::string& user) {
    return CompleteOnce(NamedPlayer(call, user), partnerTypes.at(partner),
                        call.world.configuration.Number(partner + "RewardCoins"), "1");
}

Reply FollowTracker(Call& call) {
    for (const auto& [partner, type] : partnerTypes) {
        if (call.world.settings.value(partner + "TrackerToken", "") == call.path[2]) {
            return CompletePartner(call, partner, call.Field("label"));
        }
    }
    throw Refusal{400, "There is no such tracker"};
}

std::string AfterLast(char separator, const std::string& text) {
    return text.substr(text.rfind(separator) + 1);
}

}

Player NamedPlayer(const Call& call, const std::string& id) {
    const auto player = Player::Find(call.world.database, ParseNumber(id).value_or(0));
    if (!player) throw Refusal{400, "There is no such player"};
    return *player;
}

void AddCompletionRoutes(Router& router) {
    router.Post("networks/wall", WallCompletion);
    router.Get("go/offer/*", CompleteFeedOffer);
    router.Get("go/tracker/*", FollowTracker);
    router.Get("go/lovoo", [](Call& call) { return CompletePartner(call, "Lovoo", call.Field("user")); });
    router.Get("go/abcmouse/*", [](Call& call) { return CompletePartner(call, "ABCMouse", call.path[2]); });
    router.Get("go/link",
               [](Call& call) { return CompletePartner(call, "Sorrelbay", AfterLast('=', call.Field("link"))); });
    router.Get("go/messenger",
               [](Call& call) { return CompletePartner(call, "Sorrelbay", AfterLast('_', call.Field("ref"))); });
}

}
