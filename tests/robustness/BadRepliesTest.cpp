/*
 * Runs the game against a back end that fails or sends spoiled replies, and checks that the player
 * loses no balance and can go on. A fault knows how to break a route, an errand knows which steps
 * make the game call it, and the parameterised fixture runs the whole table of errands under each
 * fault. Further tests break the registration of a new player and spoil the configuration itself.
 * Random play then shows whether the game is still usable.
 */
#include "core/Balancing.h"
#include "mining/field/MineController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "robustness/RobustnessTest.h"
#include "robustness/Spoil.h"

using namespace Tallowfen;

namespace {

// The name becomes part of the test's name, so it must be unique and consist of letters, digits or
// underscores.
struct Fault {
    std::string name;
    std::function<void(sandbox::Sandbox& backEnd, const std::string& route)> inject;
};

Fault Answer(const std::string& name, int status) {
    // No body is passed, so together with status 200 this is an empty success. The status is
    // captured by value because the function runs long after this call has returned.
    return {name, [=](auto& backEnd, auto& route) { backEnd.AnswerWith(route, status); }};
}

Fault Tampered(Spoil how) {
    return {NameOf(how), [=](auto& backEnd, auto& route) {
                // Works on the body the back end would have sent, so the reply stays close to a
                // real one.
                backEnd.Tamper(route, [=](const std::string& body) { return SpoiledText(body, how, 2); });
            }};
}

const Fault Faults[] = {
    Answer("Forbidden", 403),
    Answer("NotFound", 404),
    Answer("ServerError", 500),
    Answer("EmptyBody", 200),
    {"CutConnection", [](auto& backEnd, auto& route) { backEnd.CutConnection(route); }},
    Tampered(Spoil::WrongTypes),
    Tampered(Spoil::WrongShapes),
    Tampered(Spoil::Huge),
    Tampered(Spoil::Echoes),
};

// What a player does to call some routes. The steps are lines of the drive's protocol, or one of the words that
// BadReplies::Take knows; the routes fail from "fail" on.
struct Errand {
    std::vector<std::string> routes;
    std::vector<std::string> steps;
    // The most that the errand may cost after "fail". It is left out where nothing may be lost.
    sandbox::Balances price;
};

std::string Push(const char* screen) {
    return fmt::format(R"(push {{"OpenGameScreen": "{}"}})", screen);
}

std::string Task(const char* type) {
    return fmt::format("tap UIOfferEntry.ActionStartOffer:{}", type);
}

// These must stand above the table of errands, which copies them: objects in one source file are
// initialised in the order they are written.
const std::string Offers = "tap UIMainscreen.ActionOpenOfferwall", Raffle = Push("SeasonChallenge"),
                  Dialog = "tap UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped",
                  Agree = "tap Toggle:AgreeToCop", JoinRaffle = "tap UIWeeklyRaffle.ActionJoinChallenge",
                  ShowTickets = "tap UIWeeklyRaffle.ActionShowTickets";

// Steps before "fail" run against a working back end and bring the game to the point of interest.
// In "mine", "skip 700", "fail", "mine" the first round succeeds, and its cost is not counted,
// since the balance is noted at "fail".
const Errand Errands[] = {
    {{"storage/cp/"}, {"fail", "restart", "tour"}},
    {{"/time", "/ip", "/device"}, {"fail", "restart", "tour"}},
    {{"/currency/standing"}, {"fail", "restart"}},
    {{"/offer/list"}, {"fail", "restart"}},
    {{"/config", "/lottery/status"}, {"fail", "restart", "tour"}},
    {{"/fyber/", "/instal/", "/miyuki/", "/adscend/", "/annecy/offers", "/softgames/", "/superrewards/"},
     {"fail", "restart", "lists"}},
    {{"/annecy/lazy", "/icons/"}, {"fail", "restart", "lists"}},
    {{"/actions"}, {"fail", "mine"}, {10, 0}},
    {{"/actions"}, {"mine", "skip 700", "fail", "mine"}, {10, 0}},
    {{"/actions"}, {"fail", "gamble", "tap UIGambleMineIntro.ActionOk"}, {10, 0}},
    {{"/fybers/", "/networks/"}, {"wait 12", "fail", Push("RecruitMiner"), "tap UIRecruitMiner.AddMiner", "wait 4"}},
    {{"/preofferwalls/tasks"}, {Offers, "fail", Task("DailyReward")}},
    {{"/pushes/rewards", "/invites/"},
     {"fail", R"(push {"GiftCoins": "gift"})", R"(attribution {"network": "Share Native", "clickLabel": "1"})"}},
    {{"/googles/logins"}, {Push("GoogleLogin"), "fail", "tap UIGoogleLogin.ActionLogin", "tap StandIn.Complete"}},
    {{"/spin"}, {Push("WheelOfFortune"), "fail", "tap UIWheelOfFortune.ActionSpin"}},
    {{"/payouts/requests"},
     {Push("PayOut"), Dialog, "tap UIPayoutEntry.ActionStartPayoutRequest:0", "tap Input:Email",
      "type nora@example.com", "fail", "tap UIMailPopUp.ActionSendRequest"},
     {0, 500}},
    {{"/safe/gold"}, {"600 gold", Push("PayOut"), Dialog, "fail", "tap UIPayoutSafeOffer.ActionAcceptGoldSafeOffer"}},
    {{"/lotteries"}, {Raffle, Agree, "fail", JoinRaffle}},
    {{"/lottery"}, {Raffle, Agree, JoinRaffle, "tickets", "fail", ShowTickets}},
    {{"/lottery"},
     {Raffle, Agree, JoinRaffle, "tickets", ShowTickets, "tap UIRaffleTicket.ActionOpenTicket:0", "wait 2", "fail",
      "tap UIWeeklyRaffle.ActionBack"}},
};

class BadReplies : public RobustnessTest, public testing::WithParamInterface<Fault> {
protected:
    // Plays one errand from a new start. Faults of the errand before are cleared first, or the
    // start itself would run into them.
    void Run(const Errand& errand) {
        backEnd.ClearFaults();
        StartAsNewVeteran();
        sandbox::Balances before;
        for (const std::string& step : errand.steps) {
            if (step != "fail") {
                Take(step);
                continue;
            }
            // Lets open business finish, so that the balance noted next is not still in motion
            // when the faults set in.
            Settle();
            before = OnDevice();
            ForgetHistory();
            for (const std::string& route : errand.routes) GetParam().inject(backEnd, route);
        }

        Pass(20);
        // A request that failed must have taken its spinner down by now.
        EXPECT_FALSE(game->Look().Flag("spinner"));
        FindWayOut();
        // A route that was not called would let the errand pass without having met its fault.
        for (const std::string& route : errand.routes) EXPECT_FALSE(backEnd.Requests(route).empty()) << route;
        // Device and back end are both checked, since a fault can set them apart. Gains are
        // allowed: with a price of 10 coins and 100 before, 90 passes and 89 fails.
        for (const sandbox::Balances after : {OnDevice(), AtBackEnd()}) {
            EXPECT_GE(after.coins, before.coins - errand.price.coins);
            EXPECT_GE(after.gold, before.gold - errand.price.gold);
        }
    }

private:
    // Words with a meaning of their own return early. The rest goes to the drive as it stands, and
    // a target to be tapped is first dragged to, without its "tap " prefix.
    void Take(const std::string& step) {
        if (step == "restart") return StartFrom(Store::All());
        if (step == "tour") return Tour();
        if (step == "lists") return OpenLists();
        if (step == "mine" || step == "gamble") return TapMine(step == "gamble");
        if (step == "tickets") return ReachDrawingWithTickets();
        if (step == "600 gold") return Own({Plenty.coins, 600});
        if (step.starts_with("tap ")) DragTo(step.substr(4));
        Do(step);
        Pass(1.5);
    }

    void OpenLists() {
        for (const char* type : {"FyberGames", "SoftGames", "Miyuki", "Adscend", "Annecy", "Instal", "SuperRewards"}) {
            // Opened anew for each type, because starting an action can lead away from this
            // screen.
            Open(GameScreen::PreOfferwall);
            Pass(0.2);
            PreOfferwallController::Instance->StartAction(*EnumFromName<PreOfferwallType>(type));
            Pass(0.3);
        }
    }

    // The one that waits to be collected, if there is one.
    void TapMine(bool isGameMine) {
        const auto& mines = MineController::Instance->GetMineData();
        auto mine = std::ranges::find_if(mines, &MineData::IsCanBeCollected);
        if (mine == mines.end()) {
            // With nothing to collect, an active mine of the wanted kind is taken. The table's
            // second "mine" after "skip 700" can thus collect what the first one began. One must
            // exist, as its id is read next.
            mine =
                std::ranges::find_if(mines, [&](auto& each) { return each.IsActive && each.IsGameMine == isGameMine; });
        }
        const std::string target = fmt::format("Mine:{}", mine->Id);
        FindWayOut();
        // Goes back through Take, which adds the dragging and the pause of an ordinary tap.
        Take("tap " + target);
    }

    void ReachDrawingWithTickets() {
        // One gold per reported gamble, so GoldPerTicket reports add up to one ticket.
        for (int gold = 0; gold < Corvask::SeasonChallengeController::GoldPerTicket; ++gold)
            ServerCommunicationController::Instance->SendGambleEnd(0, 1);
        Take(fmt::format("skip {}", 3 * Day));
    }
};

TEST_P(BadReplies, CostNoBalanceAndLeaveNoSpinner) {
    for (const Errand& errand : Errands) {
        SCOPED_TRACE(Join(errand.steps, "; ") + " with " + Join(errand.routes, " "));
        Run(errand);
    }
}

TEST_P(BadReplies, ToARegistrationDoNotStrandANewPlayer) {
    // Set before the start with an empty save, as that start is what registers the player.
    GetParam().inject(backEnd, "/users");
    StartFrom({});
    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);

    // The game keeps running while the back end recovers, so it must find its way without a
    // restart.
    backEnd.ClearFaults();
    ExpectUsable();
}

INSTANTIATE_TEST_SUITE_P(With, BadReplies, testing::ValuesIn(Faults), [](const auto& info) { return info.param.name; });

class HostileConfiguration : public RobustnessTest, public testing::WithParamInterface<Spoil> {};

TEST_P(HostileConfiguration, LeavesAGameThatCanBePlayed) {
    StartAsNewVeteran();
    const Json save = Store::All();
    // The cast narrows the object to its configuration fields, so nothing else is spoiled.
    const Json fields = ToJson(static_cast<const BalancingFields&>(*Balancing::Instance));
    // The configuration travels as text inside the "data" field, with single quotes for its own
    // strings.
    const std::string data = Replace(Spoiled(fields, GetParam()).Print(), "\"", "'");
    backEnd.AnswerWith("storage/cp/", 200, Json::Object({{"data", data}}).Print());
    // A fixed seed repeats the same random actions on each run, unless the environment gives
    // another.
    dice.seed(FromEnvironment("TALLOWFEN_SEED", 1));

    // Starts once without a save and once with the veteran's, as either may react differently to
    // the bad values.
    for (const Json& start : {Json(), save}) {
        StartFrom(start);
        for (int action = 0; action < FromEnvironment("TALLOWFEN_ACTIONS", 100); ++action) PlayOnce();
    }
    Tour();
}

INSTANTIATE_TEST_SUITE_P(With, HostileConfiguration, testing::ValuesIn(EnumValues<Spoil>()),
                         [](const auto& info) { return NameOf(info.param); });

}
