#include "sandbox/feeds/SampleOffers.h"

#include <fmt/format.h>

#include <array>

namespace sandbox {
namespace {

struct Shelf {
    int firstApp, size;
};

const std::map<std::string, Shelf> shelves = {
    {"fyber", {0, 24}},    {"miyuki", {24, 12}},   {"annecy", {36, 9}},         {"softgames", {45, 14}},
    {"adscend", {59, 30}}, {"instal", {100, 100}}, {"super_rewards", {89, 11}},
};

// Their lengths have no common divisor, so a title repeats only after all pairs have been used.
constexpr std::array things = {"Turnip",  "Pebble",   "Walrus",   "Teapot", "Noodle", "Thimble",
                               "Gosling", "Acorn",    "Bellows",  "Puffin", "Radish", "Marmot",
                               "Lantern", "Sprocket", "Dumpling", "Newt",   "Cobble"};
constexpr std::array kinds = {"Tycoon", "Rally", "Harbour", "Riddles", "Orchard", "Tumble", "Bakery",
                              "Patrol", "Golf",  "Towers",  "Regatta", "Circus",  "Express"};
constexpr std::array pitches = {"Match, merge and relax", "Build it up from nothing", "Quick rounds for the bus ride",
                                "A hundred tricky levels", "Easy to learn, hard to put down"};
constexpr std::array tasks = {"Install and open", "Reach level 5", "Finish the tutorial", "Play on three days"};

}

std::vector<SampleOffer> SampleOffersOf(const Call& call, const std::string& provider) {
    std::vector<SampleOffer> offers;
    const auto shelf = shelves.find(provider);
    for (int position = 0; shelf != shelves.end() && position < shelf->second.size; ++position) {
        const int app = shelf->second.firstApp + position;
        const std::string& base = call.world.baseUrl;
        offers.push_back({
            .position = position,
            .id = 410'000'000 + app,
            .title = fmt::format("{} {}", things[app % things.size()], kinds[app % kinds.size()]),
            .pitch = pitches[app % pitches.size()],
            .task = tasks[app % tasks.size()],
            .coins = 20 + 5 * ((app * 37 + 11) % 101),
            .iconUrl = fmt::format("{}icons/{}.{}", base, app, position == 1 ? "gif" : "png"),
            .linkWithoutUser = fmt::format("{}go/offer/{}?position={}&user=", base, provider, position),
        });
    }
    return offers;
}

}
