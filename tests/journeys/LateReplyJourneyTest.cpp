#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

using LateReplyJourney = MiningTest;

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
