#include <random>

#include "engine/net/Http.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "support/MiningTest.h"

using namespace Tallowfen;
using Season = Corvask::SeasonChallengeController;

namespace {

// A minute of play against a back end that books each request up to 3 s late and answers it up to 3 s after that,
// each by the seed's own dice, on the game's clock: however the bookings and replies fall, the device ends where the
// back end is.
class LatePlayJourney : public MiningTest, public testing::WithParamInterface<unsigned> {
public:
    static constexpr double PlaySeconds = 60;
    static constexpr double MostLateness = 3;

    int Player() const { return backEnd.NewestPlayer(); }

    // Each request learns its times as it leaves, in the order of sending, which the seed alone decides.
    void BeLateByDice() {
        BeLate([this](const HttpRequest&) {
            std::uniform_real_distribution<double> late(0, MostLateness);
            const double booking = late(dice);
            return Lateness{booking, late(dice)};
        });
    }

    void TapIfReachable(const std::string& target) {
        if (CanTap(target)) return game->Tap(target);
        // A mine out of view is looked for: the map moves up or down a little.
        const Vec2 screen = Application::ScreenSize(), high = screen * Vec2(0.5f, 0.4f),
                   low = screen * Vec2(0.5f, 0.6f);
        if (std::bernoulli_distribution()(dice))
            game->Drag(low, high);
        else
            game->Drag(high, low);
    }

    std::vector<int> MinesWhere(const std::function<bool(const MineData&)>& wanted) const {
        std::vector<int> found;
        for (const MineData& mine : Field().GetMineData())
            if (!mine.IsGameMine && wanted(mine)) found.push_back(mine.Id);
        return found;
    }

    int Pick(const std::vector<int>& ids) {
        return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(dice)];
    }

    // What a player might do next: tap a mine to start or collect it, see a run end, come back to a finished offer,
    // or bring the game to the front, which asks for the standing.
    void Act(int& offers) {
        // A dialog that came up meanwhile is closed first.
        for (const Drive::Target& target : game->Targets()) {
            if (target.name.ends_with(".ActionClose") || target.name == "StandIn.Close") return game->Tap(target.name);
        }
        if (Screen() != GameScreen::MainScreen) return;
        switch (std::uniform_int_distribution(0, 11)(dice)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                if (const auto idle = MinesWhere([](const MineData& mine) {
                        return mine.IsActive && !mine.IsMiningInProcess && !mine.IsCanBeCollected;
                    });
                    !idle.empty() && Miner::HasFreeMiners())
                    TapIfReachable(Target(Pick(idle)));
                return;
            case 5:
            case 6:
                if (const auto done = MinesWhere(&MineData::IsCanBeCollected); !done.empty())
                    TapIfReachable(Target(Pick(done)));
                return;
            case 7:
            case 8:
                if (const auto running = MinesWhere(&MineData::IsMiningInProcess); !running.empty())
                    Field().FinishMine(Pick(running));
                return;
            case 9:
                backEnd.AddTransaction(Player(), "quiz", 5, fmt::format("q{}", ++offers));
                return ServerCommunicationController::Instance->GetFinishedOffers();
            case 10: ++broughtToFront; return ServerCommunicationController::Instance->GetCurrencyStanding();
            default: return;
        }
    }

    static int RunsOnDevice() {
        return Saturate(std::ranges::count_if(Field().GetMineData(), [](const MineData& mine) {
            return !mine.IsGameMine && (mine.IsMiningInProcess || mine.IsCanBeCollected);
        }));
    }

    std::mt19937 dice;
    int broughtToFront = 0;
};

TEST_P(LatePlayJourney, EndsWhereTheBackEndIs) {
    dice.seed(GetParam());
    StartPastTutorial();
    const std::string season = fmt::format("season.{}.", (StartTime + 6 * 86'400) / (7 * 86'400));
    Season::JoinSeasionChallenge();
    backEnd.SetNumber(Player(), "miners", 6);
    backEnd.SetBalances(Player(), {200, 0});
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    ASSERT_EQ(OnDevice(), (sandbox::Balances{200, 0}));

    BeLateByDice();
    backEnd.ClearRequests();
    int offers = 0;
    const double end = Clock::Elapsed() + PlaySeconds;
    while (Clock::Elapsed() < end) {
        Act(offers);
        Wait(std::uniform_real_distribution(0.2, 1.5)(dice));
    }
    // Those that the game asked for of its own accord.
    const int standings = static_cast<int>(backEnd.Requests("currency/standing").size()) - broughtToFront;
    Wait(3 * MostLateness);
    WaitForReplies();
    RecordProperty("standings", standings);

    const BalanceLedger::OnTheirWay onItsWay = BalanceLedger::Sum();
    EXPECT_EQ(OnBackEnd(), (sandbox::Balances{OnDevice().coins + onItsWay.coins, OnDevice().gold + onItsWay.gold}));
    EXPECT_EQ(RunsOnDevice(), backEnd.GetNumber(Player(), "runs"));
    EXPECT_EQ(Miner::GetWorkingMiners(), std::ssize(MinesWhere(&MineData::IsMiningInProcess)));
    EXPECT_EQ(Miner::GetMinerCount(), backEnd.GetNumber(Player(), "miners"));
    const long long raffleGold = backEnd.GetNumber(Player(), season + "gold");
    EXPECT_EQ(Season::CollectedGoldCount() + onItsWay.gold, raffleGold);
    EXPECT_EQ(Tickets::GetTickets(), raffleGold / Season::GoldPerTicket);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LatePlayJourney, testing::Range(1u, 21u));

}
