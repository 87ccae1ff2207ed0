#include "core/GameState.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "support/MiningTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;
using Season = Corvask::SeasonChallengeController;

namespace {

class LateReplyJourney : public MiningTest {
protected:
    int Player() const { return backEnd.NewestPlayer(); }

    void TapWithoutWaiting(int mine) {
        DragTo(Target(mine));
        Wait(0.3);
        Tap(Target(mine));
    }

    int OtherAvailableMine(int than) const {
        for (const MineData& mine : Field().GetMineData())
            if (mine.Id != than && mine.IsActive && !mine.IsGameMine && !mine.IsMiningInProcess) return mine.Id;
        return -1;
    }

    static int RunsOnDevice() {
        return Saturate(std::ranges::count_if(Field().GetMineData(), [](const MineData& mine) {
            return !mine.IsGameMine && (mine.IsMiningInProcess || mine.IsCanBeCollected);
        }));
    }

    std::vector<int> MinesWhere(bool MineData::*wanted) const {
        std::vector<int> found;
        for (const MineData& mine : Field().GetMineData())
            if (!mine.IsGameMine && mine.*wanted) found.push_back(mine.Id);
        return found;
    }

    std::size_t Standings() const { return backEnd.Requests("currency/standing").size(); }
};

// On a phone's link the start's standing may arrive after the reply to a mine tapped meanwhile. It holds the balance
// from before the wage, which the back end has taken since.
TEST_F(LateReplyJourney, TheStartsStandingOvertakenByAMineStartLeavesTheBalanceOfTheMine) {
    StartPastTutorial();
    Own(100, 2);
    backEnd.SetBalances(backEnd.NewestPlayer(), {100, 3});
    game->Quit();
    backEnd.ClearRequests();
    backEnd.HoldReply("currency/standing");
    Launch();
    WaitUntil([&] { return !backEnd.Requests("currency/standing").empty(); });

    const int id = AvailableMine();
    DragTo(Target(id));
    Wait(0.3);
    Tap(Target(id));
    WaitUntil([&] { return Miner::GetWorkingMiners() == 1 && !game->Look().Flag("spinner"); });
    ASSERT_EQ(OnBackEnd(), (sandbox::Balances{90, 3}));
    EXPECT_EQ(OnDevice().coins, 90);

    backEnd.ClearFaults();
    WaitForReplies();
    // The late standing crossed the start's reply, so it set nothing and was asked for once more.
    EXPECT_THAT(backEnd.Requests("currency/standing"), testing::SizeIs(2));
    EXPECT_EQ(OnDevice(), OnBackEnd());
}

}

namespace {

// Replies that come in the order of their requests, whose bookings did not: the standing and the user's configuration
// leave just after the collection, are booked before it and answered after it.
TEST_F(LateReplyJourney, RepliesInOrderOfBookingsOutOfOrderLeaveTheBalanceToAStandingAfterAll) {
    StartPastTutorial();
    Own(100, 2);
    const int mine = StartRun();
    Field().FinishMine(mine);
    BeLate([](const HttpRequest& request) {
        if (Contains(request.body, "earn_gold_end")) return Lateness{1, 0};
        if (Contains(request.url, "currency/standing") || Contains(request.url, "config")) return Lateness{0, 1.5};
        return Lateness{};
    });
    backEnd.ClearRequests();
    Wait(0.3);
    Tap(Target(mine));
    ServerCommunicationController::Instance->GetCurrencyStanding();
    ServerCommunicationController::Instance->GetUserConfigData();
    Wait(5);
    WaitForReplies();
    EXPECT_EQ(OnBackEnd(), (sandbox::Balances{90, 1}));
    EXPECT_EQ(OnDevice(), OnBackEnd());
    EXPECT_EQ(Standings(), 2u) << "the one asked for, and one after all had come";
}

// The first start's reply is late. The list of offers comes back meanwhile and leaves the spinner, so no second mine
// is tapped. A second start sent all the same starts its own mine, not the last one tapped.
TEST_F(LateReplyJourney, EachStartOnItsWayStartsTheMineItWasSentFor) {
    StartPastTutorial();
    Own(100, 3);
    backEnd.HoldReply("earn_gold_start");
    const int first = AvailableMine();
    TapWithoutWaiting(first);
    WaitUntil([&] { return !backEnd.Requests("actions").empty(); });
    ServerCommunicationController::Instance->GetFinishedOffers();
    WaitUntil([&] { return ServerCommunicationController::RequestsUnderway(RequestType::FinishedOffers) == 0; });
    EXPECT_TRUE(game->Look().Flag("spinner"));

    const int second = OtherAvailableMine(first);
    ServerCommunicationController::Instance->SendEarnGoldStart(second);
    WaitUntil([&] { return backEnd.Requests("actions").size() == 2; });
    backEnd.ClearFaults();
    WaitForReplies();
    EXPECT_TRUE(Slot(first).IsMiningInProcess);
    EXPECT_TRUE(Slot(second).IsMiningInProcess);
    EXPECT_EQ(Miner::GetWorkingMiners(), 2);
    EXPECT_EQ(RunsOnDevice(), backEnd.GetNumber(Player(), "runs"));
    EXPECT_EQ(OnDevice(), OnBackEnd());
    EXPECT_FALSE(game->Look().Flag("spinner"));
}

// The back end booked the request and the reply never came: the device asks for the standing once, and does not send
// the request again.
TEST_F(LateReplyJourney, AReplyLostAfterItsBookingIsMadeGoodByOneStanding) {
    StartPastTutorial();
    Own(100, 2);
    backEnd.ClearRequests();
    backEnd.CutAfterBooking("earn_gold_start");
    const int mine = AvailableMine();
    TapWithoutWaiting(mine);
    WaitForReplies();
    EXPECT_THAT(backEnd.Requests("actions"), testing::SizeIs(1));
    EXPECT_EQ(Standings(), 1u);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{90, 0}));
    EXPECT_EQ(RunsOnDevice(), 1);
    EXPECT_EQ(backEnd.GetNumber(Player(), "runs"), 1);

    backEnd.ClearFaults();
    const int running = mine;
    Field().FinishMine(running);
    backEnd.ClearRequests();
    backEnd.CutAfterBooking("earn_gold_end");
    TapWithoutWaiting(running);
    WaitForReplies();
    EXPECT_EQ(Standings(), 1u);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{90, 1}));
    EXPECT_EQ(OnDevice(), OnBackEnd());
    EXPECT_EQ(RunsOnDevice(), 0);

    // Nor is a lost standing asked for again.
    backEnd.ClearRequests();
    backEnd.AnswerWith("currency/standing", 500);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    Wait(5);
    EXPECT_EQ(Standings(), 1u);
}

// A sign-in that switches the account between a start and its reply: the reply speaks of the old account and starts
// nothing on the new one, whose standing comes instead.
TEST_F(LateReplyJourney, AReplyToTheOldAccountsCredentialLeavesTheNewAccountAlone) {
    StartPastTutorial();
    Own(100, 2);
    backEnd.HoldReply("earn_gold_start");
    TapWithoutWaiting(AvailableMine());
    WaitUntil([&] { return !backEnd.Requests("actions").empty(); });
    const std::string password = "n3wAccountsOwnCredential0123456789";
    const int other = backEnd.AddPlayer(password);
    backEnd.SetBalances(other, {50, 3});
    GameState::Instance->UserIdFromServer = std::to_string(other);
    GameState::Instance->SetPassword(password);

    backEnd.ClearFaults();
    WaitForReplies();
    EXPECT_EQ(Miner::GetWorkingMiners(), 0);
    EXPECT_EQ(RunsOnDevice(), 0);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{50, 3}));
}

// The back end counts a collected run's gold for the raffle, and the device, which counts only the gold it adds
// itself, learns the count and its ticket from the standing that follows.
TEST_F(LateReplyJourney, APlainCollectionsRaffleGoldShowsWithinOneRoundTrip) {
    StartPastTutorial();
    Own(100, 2);
    Season::JoinSeasionChallenge();
    const std::string season = fmt::format("season.{}.", (StartTime + 6 * 86'400) / (7 * 86'400));
    backEnd.SetNumber(Player(), season + "gold", 4);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    ASSERT_EQ(Season::CollectedGoldCount(), 4);
    const int mine = StartRun();
    Field().FinishMine(mine);
    TapWithoutWaiting(mine);
    WaitForReplies();
    EXPECT_EQ(Season::CollectedGoldCount(), 5);
    EXPECT_EQ(Tickets::GetTickets(), 1);
}

// A run that the device lost is started again on a mine of the map, never on an empty slot; and not at all in the
// tutorial, which starts and ends its own mine.
TEST_F(LateReplyJourney, AStandingStartsAMissingRunOnAMineInViewAndNoneInTheTutorial) {
    StartPastTutorial();
    Own(100, 2);
    backEnd.SetNumber(Player(), "miners", 2);
    backEnd.SetNumber(Player(), "runs", 1);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    const auto running = MinesWhere(&MineData::IsMiningInProcess);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_TRUE(Slot(running.front()).IsActive);
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);

    backEnd.SetNumber(Player(), "runs", 2);
    TutorialController::Instance->SetCurrentTutorialStep(5);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);
}

}
