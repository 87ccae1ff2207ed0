/*
 * Sends two requests whose bookings or replies overlap and checks that the device still ends up
 * agreeing with the back end. A route describes one way of changing the account: how to set the
 * scene, send the request and clear up after it. Crossings pairs the routes and adds the kind of
 * delay, and gtest runs the one test body for each resulting crossing. The body prepares both
 * routes, empties the request log, delays the held route, acts on both in order, lets go and then
 * compares balances, runs, miners and raffle. The order matters, because the waits in between read
 * that same log.
 */
#include "offers/PreOfferwallType.h"
#include "offers/ads/VideoAdSource.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "support/MiningTest.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;
using Season = Corvask::SeasonChallengeController;

namespace {

// Declared ahead because the callbacks in Route take the fixture, while the fixture in turn hands
// out routes.
class CrossingJourney;

// One way in which the device changes what the back end holds. The part names its requests, by target or form.
struct Route {
    // RouteNamed looks routes up by it and it goes into the test's name, so it has to be unique
    // and fit for a gtest name.
    const char* name;
    // Matched as a substring of a request's target or body, so it must not occur in the requests
    // of the route it is crossed with.
    const char* part;
    // Tells when the reply is in: the test waits until no request of this type is underway.
    RequestType type;
    // Coins first, then gold.
    sandbox::Balances start{100, 0};
    // Before anything is held; then the request itself; then whatever the player does once all has come back.
    std::function<void(CrossingJourney&)> prepare = [](CrossingJourney&) {};
    // Has no default: a route without it would hold an empty function, and calling that throws
    // std::bad_function_call.
    std::function<void(CrossingJourney&)> act;
    std::function<void(CrossingJourney&)> finish = [](CrossingJourney&) {};
};

// Each request goes out on a connection of its own, and a back end books them in any order: the held one's reply
// comes last, or its booking does, or its booking comes after the other's while its reply comes before, on the game's
// clock.
enum class Held { Reply, Booking, BookingButNotReply };

// Both pointers lead into the list that Routes keeps for the whole run, so a crossing can be
// copied freely and its routes compared by address.
struct Crossing {
    const Route* held;
    const Route* done;
    Held what;
};

class CrossingJourney : public MiningTest, public testing::WithParamInterface<Crossing> {
public:
    static constexpr int Miners = 3;
    // Every strike of the gamble mine wins coins.
    static constexpr const char* Generous =
        R"({"gambleMineSetupAndroid": {"GambleCoinDropChance1ToX": 1, "GambleGoldChunkHighIncreaseChance1ToX": 2,
        "GambleGoldChunkLowIncreaseRange": 25, "GambleGoldChunkHighIncreaseRange": 26}})";

    int Player() const { return backEnd.NewestPlayer(); }

    // Looks through the whole log, so older requests with the same part have to be cleared out
    // before the one in question is sent.
    bool Reached(const std::string& part) const {
        return std::ranges::any_of(backEnd.Requests(), [&](const sandbox::ReceivedRequest& request) {
            return Contains(request.target, part) || Contains(request.body, part);
        });
    }

    // Ends with the tap and adds no wait for a reply, so that the request can still be underway
    // when the other route acts.
    void TapWithoutWaiting(int mine) {
        DragTo(Target(mine));
        Wait(0.3);
        Tap(Target(mine));
    }

    // The tutorial's dialog over the payouts is tapped away, so that the offers and entries
    // beneath can be used.
    void OpenPayouts() {
        Tap("UIMainscreen.ActionOpenPayoutScreen");
        Tap("UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped");
    }

    // Closes any ad that comes up meanwhile.
    void WaitThroughAds(const std::function<bool()>& condition) {
        // Waits at most 120 quarter seconds, which makes 30 seconds. Running out of rounds is not
        // reported: the caller simply goes on, and its later checks have to notice.
        for (int step = 0; step < 120 && !condition(); ++step) {
            if (CanTap("StandIn.Close")) Tap("StandIn.Close");
            Wait(0.25);
        }
    }

    // A run lasts until it is collected, so a finished mine that still waits for its tap counts
    // too. Game mines are left out of the number that is compared with the back end's runs.
    static int RunsOnDevice() {
        return Saturate(std::ranges::count_if(Field().GetMineData(), [](const MineData& mine) {
            return !mine.IsGameMine && (mine.IsMiningInProcess || mine.IsCanBeCollected);
        }));
    }

    // The standing first.
    static const std::vector<Route>& Routes();

    // Carries the chosen mine from a route's preparation to its act: the collection has to tap the
    // very mine whose run it started. It is -1 until a route picks one.
    int mine = -1;
};

const std::vector<Route>& CrossingJourney::Routes() {
    // Built on the first call and never changed, which keeps the addresses stored in the crossings
    // valid.
    static const std::vector<Route> routes = {
        {.name = "Standing",
         .part = "currency/standing",
         .type = RequestType::CurrencySync,
         .act = [](CrossingJourney&) { ServerCommunicationController::Instance->GetCurrencyStanding(); }},
        {.name = "MineStart",
         .part = "earn_gold_start",
         .type = RequestType::EarnGoldStart,
         .act =
             [](CrossingJourney& test) {
                 test.mine = test.AvailableMine();
                 test.TapWithoutWaiting(test.mine);
             }},
        // The standing starts a run that the device had lost while the tapped mine's start is on its way.
        {.name = "MineStartBesideALostRun",
         .part = "earn_gold_start",
         .type = RequestType::EarnGoldStart,
         .prepare = [](CrossingJourney& test) { test.backEnd.SetNumber(test.Player(), "runs", 1); },
         .act =
             [](CrossingJourney& test) {
                 test.mine = test.AvailableMine();
                 test.TapWithoutWaiting(test.mine);
             }},
        {.name = "Collection",
         .part = "earn_gold_end",
         .type = RequestType::EarnGoldEnd,
         .prepare =
             [](CrossingJourney& test) {
                 test.mine = test.StartRun();
                 // Ends the run without waiting out its time, so that the tap in the act collects
                 // instead of starting something.
                 CrossingJourney::Field().FinishMine(test.mine);
             },
         .act = [](CrossingJourney& test) { test.TapWithoutWaiting(test.mine); }},
        {.name = "GambleStart",
         .part = "gamble_start",
         .type = RequestType::GambleStart,
         .prepare = [](CrossingJourney& test) { test.TapMine(test.AvailableMine(true)); },
         .act = [](CrossingJourney& test) { test.Tap("UIGambleMineIntro.ActionOk"); }},
        {.name = "GambleEnd",
         .part = "gamble_end",
         .type = RequestType::GambleEnd,
         .prepare =
             [](CrossingJourney& test) {
                 // The gamble is started, played with one winning strike and brought to the
                 // question about quitting. Its start is thus answered before the crossing begins,
                 // and only the confirmation is left to the act.
                 test.TapMine(test.AvailableMine(true));
                 test.Tap("UIGambleMineIntro.ActionOk");
                 test.Wait(1.1);
                 test.Strike(true);
                 test.Tap("UIGambleMineGame.ActionClose");
                 test.Wait(0.5);
             },
         .act = [](CrossingJourney& test) { test.Tap("UIGambleMineQuit.ActionOk"); }},
        {.name = "Spin",
         .part = "spin",
         .type = RequestType::RequestSpinReward,
         .prepare = [](CrossingJourney& test) { test.Tap("UIWheelOfFortuneButton.ActionOpenWheelOfFortune"); },
         .act = [](CrossingJourney& test) { test.Tap("UIWheelOfFortune.ActionSpin"); },
         .finish =
             [](CrossingJourney& test) {
                 // The wheel can still be turning, or an ad be up, when the reply is in. The
                 // balances are to be compared only after it has come to rest.
                 const auto& ui = *UI::UIController::Instance;
                 test.WaitThroughAds(
                     [&] { return !ui.panelWheelOfFortune->Get<Corvask::UI::UIWheelOfFortune>()->IsSpinning(); });
             }},
        {.name = "Safe",
         .part = "safe/gold",
         .type = RequestType::SafeActivation,
         .start = {20, 900},
         .prepare = [](CrossingJourney& test) { test.OpenPayouts(); },
         .act = [](CrossingJourney& test) { test.Tap("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer"); },
         .finish =
             [](CrossingJourney& test) {
                 test.Wait(3.5);
                 // Looks before it taps, so a dialog that is not there is no failure here.
                 if (test.CanTap("UISafeActivated.ActionClose")) test.Tap("UISafeActivated.ActionClose");
             }},
        {.name = "Quiz",
         .part = "type=quiz",
         .type = RequestType::Quiz,
         .act =
             [](CrossingJourney&) {
                 ServerCommunicationController::Instance->SendAppTaskStarted(PreOfferwallType::Quiz, 1);
             }},
        {.name = "RaffleJoin",
         .part = "lotteries",
         .type = RequestType::JoinRaffle,
         .act = [](CrossingJourney&) { Season::JoinSeasionChallenge(""); }},
        {.name = "RaffleRedeem",
         .part = "opened=",
         .type = RequestType::RedeemRaffleTickets,
         .prepare =
             [](CrossingJourney& test) {
                 // The tickets are fetched and waited for before 0 to 9 are marked as opened, so
                 // that the act has something to send.
                 ServerCommunicationController::Instance->GetRaffleTickets();
                 test.WaitForReplies();
                 for (int ticket = 0; ticket < 10; ++ticket) Season::SetRaffleTicketOpened(ticket);
             },
         .act = [](CrossingJourney&) { Season::SendOpenedTicketsToServer(); }},
        {.name = "Payout",
         .part = "payouts/requests",
         .type = RequestType::PayoutRequest,
         .start = {20, 1200},
         .prepare =
             [](CrossingJourney& test) {
                 // Goes as far as the filled-in form of the first entry and leaves the button that
                 // sends it to the act.
                 test.OpenPayouts();
                 test.Tap("UIPayoutEntry.ActionStartPayoutRequest:0");
                 test.Fill("Input:Email", "nora@example.com");
             },
         .act = [](CrossingJourney& test) { test.Tap("UIMailPopUp.ActionSendRequest"); }},
        {.name = "OfferList",
         .part = "offer/list",
         .type = RequestType::FinishedOffers,
         .prepare = [](CrossingJourney& test) { test.backEnd.AddTransaction(test.Player(), "quiz", 5, "q1"); },
         .act = [](CrossingJourney&) { ServerCommunicationController::Instance->GetFinishedOffers(); }},
        {.name = "VideoBoost",
         .part = "/videos",
         .type = RequestType::FyberVideoUsage,
         .act =
             [](CrossingJourney&) {
                 ServerCommunicationController::Instance->SendFyberVideoUsage(VideoAdSource::IncreaseMiningProgress,
                                                                              "v1");
             }},
        {.name = "DailyTask",
         .part = "type=daily_reward",
         .type = RequestType::DailyReward,
         .act =
             [](CrossingJourney&) {
                 ServerCommunicationController::Instance->SendAppTaskStarted(PreOfferwallType::DailyReward, 0);
             }},
    };
    return routes;
}

// Searching with a string_view compares the characters; with two plain char pointers it would
// compare addresses. The name has to be in the list, because the result is dereferenced without a
// check for the end.
const Route& RouteNamed(std::string_view name) {
    return *std::ranges::find(CrossingJourney::Routes(), name, &Route::name);
}

// Every route crosses the standing both ways. A few also cross the list of offers, which brings a balance as well.
std::vector<Crossing> Crossings() {
    std::vector<Crossing> crossings;
    const Route& standing = RouteNamed("Standing");
    // Fourteen routes cross the standing in two directions, which makes 28, and four more cross
    // the list of offers: 32 crossings for each kind of delay, 96 in all.
    for (const Held what : {Held::Reply, Held::Booking, Held::BookingButNotReply}) {
        for (const Route& route : CrossingJourney::Routes()) {
            if (&route == &standing) continue;
            crossings.push_back({&route, &standing, what});
            crossings.push_back({&standing, &route, what});
        }
        for (const char* name : {"Collection", "Spin", "Safe", "Payout"})
            crossings.push_back({&RouteNamed(name), &RouteNamed("OfferList"), what});
    }
    return crossings;
}

// gtest finds this by argument-dependent lookup and uses it in its messages, where it would
// otherwise print the raw bytes of the struct.
void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.held->name << " held while " << crossing.done->name << " is done";
}

// Held while the other is done, then let go: once all has settled, the device shows what the back end holds, less
// what the device still has to add, runs no mine that the back end does not, and counts the raffle's gold once.
TEST_P(CrossingJourney, SettlesWithTheBackEnd) {
    const auto& [held, done, what] = GetParam();
    // The route whose starting balances count: the one that is not the standing. Beside the list
    // of offers it is the held one, so the safe starts from 20 coins and 900 gold there as well.
    const Route& active = held == &RouteNamed("Standing") ? *done : *held;
    // Saturday: the raffle's tickets can be opened.
    options.simulatedStart = FromUnixSeconds(StartTime + 3 * 86'400);
    backEnd.OverrideConfiguration(Generous);
    StartPastTutorial();
    // Integer division leaves a whole number of weeks. The same prefix serves to set the gold here
    // and to read it back at the end.
    const std::string season = fmt::format("season.{}.", (StartTime + 6 * 86'400) / (7 * 86'400));
    backEnd.SetNumber(Player(), season + "gold", 50);
    Season::JoinSeasionChallenge();
    // Raises the number of miners to three where it is lower and never reduces it. The device
    // learns of it with the standing requested below.
    backEnd.SetNumber(Player(), "miners", std::max(Miner::GetMinerCount(), Miners));
    backEnd.SetBalances(Player(), active.start);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    // Stops here if the standing has not arrived, since the later comparisons would then start
    // from the wrong amounts.
    ASSERT_EQ(OnDevice(), active.start);
    ASSERT_TRUE(Season::CanCollectGoldOrTicketsForRaffle());

    held->prepare(*this);
    if (done != held) done->prepare(*this);
    WaitForReplies();
    // The standing was already requested above and the preparation may have sent more. Left in the
    // log, such entries would make Reached true before the crossing's own requests had gone out.
    backEnd.ClearRequests();
    // The delays are set only now, so that they cannot catch a request of the preparation, whose
    // reply was waited for.
    if (what == Held::Reply) backEnd.HoldReply(held->part);
    if (what == Held::Booking) backEnd.HoldBack(held->part);
    if (what == Held::BookingButNotReply) {
        BeLate([&](const HttpRequest& request) {
            const auto is = [&](const Route* route) {
                return Contains(request.url, route->part) || Contains(request.body, route->part);
            };
            // The first number delays the booking, the second the reply after it. If both leave at
            // about 0 s, the done one is booked at 0 and answered at 5, while the held one is
            // booked and answered at 3: booked last, answered first.
            return is(held) ? Lateness{3, 0} : is(done) ? Lateness{0, 5} : Lateness{};
        });
    }
    // What the counters show from here on. A value that comes back after another has replaced it was taken away from
    // the player, or given too soon.
    std::vector<int> coinsShown{Coins::GetCoins()}, goldShown{Gold::GetGold()};
    // Notes a value only when it differs from the last one, so neighbouring entries are never
    // equal.
    const auto show = [](std::vector<int>& shown, int value) {
        if (shown.back() != value) shown.push_back(value);
    };
    // Declared after the lists that the callbacks write to, so it is destroyed before them.
    const std::array counting{Coins::OnCoinsChanged.Subscribe([&](int coins, bool) { show(coinsShown, coins); }),
                              Gold::OnGoldChanged.Subscribe([&](int gold, int, bool) { show(goldShown, gold); })};
    held->act(*this);
    // Makes sure that the held request has arrived before the other is sent; otherwise the two
    // could change places.
    WaitUntil([&] { return Reached(held->part); });
    done->act(*this);
    // Both conditions are needed: before the request has gone out, nothing of its type is underway
    // either.
    WaitUntil([&] { return Reached(done->part) && ServerCommunicationController::RequestsUnderway(done->type) == 0; });

    // Lets go of whatever is still held. The finishing taps come after the replies because they
    // deal with what those bring up.
    backEnd.ClearFaults();
    WaitForReplies();
    held->finish(*this);
    done->finish(*this);
    WaitForReplies();

    const auto comesBack = [](const std::vector<int>& shown) {
        // Neighbours always differ, so the search starts two places on: 100, 90, 100 is caught,
        // while 100, 90, 80 passes. Adding to i rather than subtracting from the size keeps a list
        // of one entry from wrapping around.
        for (std::size_t i = 0; i + 2 < shown.size(); ++i)
            if (std::ranges::find(shown.begin() + i + 2, shown.end(), shown[i]) != shown.end()) return true;
        return false;
    };
    EXPECT_FALSE(comesBack(coinsShown)) << testing::PrintToString(coinsShown);
    EXPECT_FALSE(comesBack(goldShown)) << testing::PrintToString(goldShown);

    // Gold or coins that the device knows of but does not show yet. With 30 gold on the back end
    // and 5 in this sum, the device has to show 25.
    const BalanceLedger::OnTheirWay onItsWay = BalanceLedger::Sum();
    EXPECT_EQ(OnBackEnd(), (sandbox::Balances{OnDevice().coins + onItsWay.coins, OnDevice().gold + onItsWay.gold}));
    EXPECT_EQ(RunsOnDevice(), backEnd.GetNumber(Player(), "runs"));
    // Unlike the count of runs, this one includes game mines and leaves out finished ones: a miner
    // is free again once the mining is over, even before the collection.
    EXPECT_EQ(Miner::GetWorkingMiners(), std::ranges::count_if(Field().GetMineData(), [](const MineData& mine) {
                  return mine.IsMiningInProcess;
              }));
    EXPECT_EQ(Miner::GetMinerCount(), backEnd.GetNumber(Player(), "miners"));
    // Gold for the raffle counts once, whether the standing brought it or the device added it.
    const long long raffleGold = backEnd.GetNumber(Player(), season + "gold");
    EXPECT_EQ(Season::CollectedGoldCount() + onItsWay.gold, raffleGold);
    // Whole tickets only: the division drops gold that does not fill another one.
    EXPECT_EQ(Tickets::GetTickets(), raffleGold / Season::GoldPerTicket);
}

// Builds names such as SpinHeldWhileStanding and SpinHeldWhileStandingIsBooked. The suffix keeps
// the three kinds of delay apart, since gtest does not accept the same name twice in a suite.
std::string NameOf(const testing::TestParamInfo<Crossing>& info) {
    const Crossing& crossing = info.param;
    const char* suffix = crossing.what == Held::Reply     ? ""
                         : crossing.what == Held::Booking ? "IsBooked"
                                                          : "IsBookedAndAnswered";
    return fmt::format("{}HeldWhile{}{}", crossing.held->name, crossing.done->name, suffix);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CrossingJourney, testing::ValuesIn(Crossings()), NameOf);

}
