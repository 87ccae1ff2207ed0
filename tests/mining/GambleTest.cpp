/*
 * Plays gamble mines through the interface, from the wage paid at the intro to a win, a miss or a
 * quit, and compares the purse on the device with the one at the back end. StartGame sets the
 * odds, opens a mine and notes where the camera stands; ExpectEnd checks that an ended game has
 * freed its miner and brought camera and frame rate back. Two tests cut the connection instead,
 * since a start or a win counts only once its request has left.
 */
#include "engine/world/Camera.h"
#include "mining/camera/MainCamera.h"
#include "mining/field/Mine.h"
#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

class GambleTest : public MiningTest {
protected:
    // Every hit drops a coin and adds 25 per cent.
    static constexpr const char* Generous =
        R"({"GambleCoinDropChance1ToX": 1, "GambleGoldChunkHighIncreaseChance1ToX": 2,
        "GambleGoldChunkLowIncreaseRange": 25, "GambleGoldChunkHighIncreaseRange": 26})";

    // The setup must be a complete JSON object, because it is spliced into the configuration as
    // text.
    void StartGame(const std::string& setup = Generous) {
        backEnd.OverrideConfiguration(R"({"gambleMineSetupAndroid": )" + setup + "}");
        StartPastTutorial();
        mine = AvailableMine(true);
        TapMine(mine);
        // Opening the intro takes nothing. The wage of 10 goes with ActionOk, so a game's winnings
        // are counted from 10 coins.
        EXPECT_EQ(OnDevice().coins, 20);
        // Noted before ActionOk, after which the view closes in; ExpectEnd measures the camera's
        // return against it.
        restingPlace = View().GetNode().WorldPosition();
        Tap("UIGambleMineIntro.ActionOk");
        Wait(1.1);
        EXPECT_EQ(View().fieldOfView, 20);
        EXPECT_EQ(Application::TargetFrameRate(), 60);
    }

    // Needs StartGame to have run, for the resting place. The waits give the camera time to return
    // and the last report time to be answered before anything is compared.
    void ExpectEnd(GameScreen screen, sandbox::Balances balances) {
        WaitForScreen(screen);
        Wait(1.2);
        WaitForReplies();
        EXPECT_EQ(OnDevice(), balances);
        EXPECT_EQ(OnBackEnd(), balances);
        EXPECT_EQ(Miner::GetWorkingMiners(), 0);
        EXPECT_EQ(View().fieldOfView, 50);
        EXPECT_LT(glm::distance(View().GetNode().WorldPosition(), restingPlace), 0.001f);
        EXPECT_EQ(Application::TargetFrameRate(), 30);
    }

    static Camera& View() { return *MainCamera::GetMainCamera(); }

    int mine = -1;
    Vec3 restingPlace{0};
};

TEST_F(GambleTest, AWinPaysItsCoinsAndLeavesOneGoldThatSurvivesARestart) {
    StartGame();
    // Four hits of 25 fill the chunk and each drops a coin: 20 - 10 + 4 = 14. The tap after them
    // comes too late and must add nothing.
    for (int hit = 0; hit < 4; ++hit) Strike(true);
    Tap("UIGambleMineGame.ActionHit");
    ExpectEnd(GameScreen::GambleMineGameWin, {14, 0});
    EXPECT_THAT(game->Texts(), testing::Contains("4"));

    Restart();
    TapMine(mine);
    // The gold is not part of the win's payout. It comes with the tap on the mine, here after a
    // restart.
    EXPECT_EQ(OnDevice(), (sandbox::Balances{14, 1}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
}

TEST_F(GambleTest, AMissLosesTheCoinsAndTheMine) {
    StartGame();
    Strike(true);
    Strike(false);
    // The coin of the first hit is gone with the miss, which leaves 20 - 10 = 10.
    ExpectEnd(GameScreen::GambleMineGameFail, {10, 0});
    EXPECT_TRUE(Slot(mine).IsFree());
    EXPECT_FALSE(Mine::Find(mine)->GambleOrb->IsShown());

    DropAds();
    Tap("UIGambleMineFail.ActionClose");
    // The 10 coins left pay exactly one more wage. Progress carried over from the lost game would
    // read 50% after this hit.
    TapMine(AvailableMine(true));
    Tap("UIGambleMineIntro.ActionOk");
    Strike(true);
    EXPECT_TRUE(Sees("25%")) << "the next game starts afresh";
}

TEST_F(GambleTest, QuittingKeepsTheCoins) {
    StartGame();
    Strike(true);
    Tap("UIGambleMineGame.ActionClose");
    // Closing the question resumes the game with its progress, so the next hit brings it to 50%
    // and two coins: 20 - 10 + 2 = 12.
    Tap("UIGambleMineQuit.ActionClose");
    Strike(true);
    Tap("UIGambleMineGame.ActionClose");
    Wait(0.5);
    EXPECT_TRUE(Sees("50%"));
    Tap("UIGambleMineQuit.ActionOk");
    ExpectEnd(GameScreen::MainScreen, {12, 0});
    EXPECT_TRUE(Slot(mine).IsFree());
}

// The game starts only once its start has left for the back end: one that never leaves takes no wage and plays
// nothing, and a second confirmation while the first waits pays nothing more.
TEST_F(GambleTest, AGameStartedOfflineWaitsForTheConnectionAndWithoutItDoesNotStart) {
    // StartGame cannot be used here, as it expects the view to have closed in shortly after
    // ActionOk.
    backEnd.OverrideConfiguration(R"({"gambleMineSetupAndroid": )" + std::string(Generous) + "}");
    StartPastTutorial();
    mine = AvailableMine(true);
    TapMine(mine);
    game->SetOnline(false);
    Tap("UIGambleMineIntro.ActionOk");
    Wait(12);
    EXPECT_TRUE(CanTap("UINoInternetConnection.ActionReconnect"));
    EXPECT_NE(Screen(), GameScreen::GambleMineGame);
    EXPECT_FALSE(Slot(mine).IsMiningInProcess);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{20, 0}));

    game->SetOnline(true);
    Tap("UINoInternetConnection.ActionReconnect");
    game->SetOnline(false);
    Tap("UIGambleMineIntro.ActionOk");
    // Both taps fall while the start still waits. One wage leaves 10 coins; a second would leave
    // none.
    Tap("UIGambleMineIntro.ActionOk");
    Wait(0.5);
    game->SetOnline(true);
    WaitForScreen(GameScreen::GambleMineGame);
    WaitForReplies();
    EXPECT_TRUE(Slot(mine).IsMiningInProcess);
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{10, 0}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
}

// The winnings reach the purse only once their report has left for the back end; those of a report that never
// leaves are not shown as in it. The won mine keeps its gold either way.
TEST_F(GambleTest, WinningsCountOnlyWhenTheirReportLeaves) {
    const auto winOffline = [&](double seconds) {
        game->SetOnline(false);
        for (int hit = 0; hit < 4; ++hit) Strike(true);
        // With 0.8 the report waits through the break and still leaves; with 12 it is given up.
        // The mine is read at each call, so the second call checks the second mine.
        Wait(2 + seconds);
        game->SetOnline(true);
        WaitForReplies();
        EXPECT_TRUE(Slot(mine).IsCanBeCollected) << seconds;
    };
    StartGame();
    winOffline(0.8);
    EXPECT_EQ(Screen(), GameScreen::GambleMineGameWin);
    EXPECT_TRUE(Sees("The coins are in your purse"));
    EXPECT_EQ(OnDevice(), (sandbox::Balances{14, 0}));
    EXPECT_EQ(OnBackEnd(), OnDevice());

    DropAds();
    Tap("UIGambleMineWin.ActionClose");
    mine = AvailableMine(true);
    TapMine(mine);
    Tap("UIGambleMineIntro.ActionOk");
    Wait(1.1);
    winOffline(12);
    EXPECT_NE(Screen(), GameScreen::GambleMineGameWin);
    EXPECT_FALSE(Sees("The coins are in your purse"));
    EXPECT_TRUE(CanTap("UINoInternetConnection.ActionReconnect"));
    // The second wage is paid and the four coins won are not added: 14 - 10 = 4.
    EXPECT_EQ(OnDevice(), (sandbox::Balances{4, 0}));
    EXPECT_EQ(OnBackEnd(), OnDevice());

    Tap("UINoInternetConnection.ActionReconnect");
    TapMine(mine);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{4, 1}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
}

TEST_F(GambleTest, EmptyRangesStillPlayAndTheBoxNarrowsToItsLimit) {
    StartGame(R"({"GambleCoinDropChance1ToX": 0, "GambleGoldChunkHighIncreaseChance1ToX": 0,
        "GambleGoldChunkLowIncreaseRange": 0, "GambleGoldChunkHighIncreaseRange": 0, "GambleBoxDecreasePerHit": 2147483647})");
    // Chances and ranges of zero must not break the draw, and a decrease as large as an int can
    // hold must stop at the narrowest box after one hit.
    Strike(true);
    Wait(0.6);
    const auto& bar = *Ui().panelGambleGame->Get<UIGambleMineGame>();
    EXPECT_EQ(bar.correctHitBox->Size().x, 30);
    // A box 30 wide reaches 15 to either side of its centre, and its edges already count as
    // outside.
    for (auto [x, inBounds] : {std::pair{14.9f, true}, {15.0f, false}, {-15.0f, false}}) {
        bar.arrow->GetNode().SetLocalPosition({x, 0, 0});
        EXPECT_EQ(bar.IsArrowInBounds(), inBounds) << x;
    }
}

TEST_F(GambleTest, NeitherTheClockNorAnotherScreenEndsAGame) {
    StartGame();
    // An hour is longer than an ordinary run of ten minutes, so a gamble mine that ended by the
    // clock would be over.
    game->Skip(3600);
    Wait(2);
    EXPECT_TRUE(Slot(mine).IsMiningInProcess);
    Ui().OpenScreen(GameScreen::Shop);
    Tap("UIShop.ActionClose");
    EXPECT_EQ(Screen(), GameScreen::GambleMineGame);
}

}
