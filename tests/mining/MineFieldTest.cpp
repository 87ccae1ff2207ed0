/*
 * Runs ordinary mines on the real field, from the wage through the countdown to the gold, and
 * checks the device's slots and balances, often against the back end's. Around that run the tests
 * vary one thing at a time: a restart or kill, a lost connection, pickaxes, a shortage of miners
 * or coins, ads, and damaged or unusual saves. The last ones look at the countdowns that the mines
 * share and at the cost of drawing a full crew.
 */
#include "core/TimeController.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "mining/dialogs/UIRecruitMiner.h"
#include "mining/economy/Pickaxe.h"
#include "mining/field/Mine.h"
#include "mining/field/UIMineBoost.h"
#include "support/MiningTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;

namespace {

class MineFieldTest : public MiningTest {
protected:
    // Measured against the game's own clock rather than the machine's, so it stays right after a
    // skip.
    double SecondsLeft(int id) { return TotalSeconds(Slot(id).EndTime - TimeController::GetServerOrLocalUtcTime()); }
    // Ordinary and gamble mines together. Slots with a run or with uncollected gold are not among
    // them, as the refill test shows: 51 slots less 2 busy ones give 49.
    int ActiveMines() {
        return Field().GetNumberOfActiveMinesByType(false) + Field().GetNumberOfActiveMinesByType(true);
    }
};

TEST_F(MineFieldTest, ARunCostsTheWageSurvivesARestartAndYieldsOneGold) {
    StartPastTutorial();
    const int id = StartRun();
    EXPECT_TRUE(Mine::Find(id)->Miner->IsShown());
    EXPECT_EQ(OnDevice(), (sandbox::Balances{10, 0}));
    EXPECT_EQ(OnBackEnd(), OnDevice());

    const DateTime end = Slot(id).EndTime;
    // A run without a pickaxe lasts 600 seconds. The restart takes up 300 of them and the skip
    // below the other 300, so the end time must not start afresh in between.
    Restart(300);
    EXPECT_EQ(Slot(id).EndTime, end);
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);
    EXPECT_TRUE(Mine::Find(id)->Miner->IsShown());

    game->Skip(300);
    WaitUntil([&] { return Slot(id).IsCanBeCollected; });
    EXPECT_EQ(Miner::GetWorkingMiners(), 0);
    EXPECT_TRUE(Mine::Find(id)->Gold->IsShown());
    TapMine(id);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{10, 1}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
    EXPECT_EQ(ActiveMines(), 40);
}

TEST_F(MineFieldTest, AKilledGameKeepsItsRunAndItsPickaxe) {
    // Every hit of a gamble mine fills half of its chunk.
    backEnd.OverrideConfiguration(R"({"MiningDuration": 3000, "gambleMineSetupAndroid": {
        "GambleGoldChunkHighIncreaseChance1ToX": 1, "GambleGoldChunkLowIncreaseRange": 50,
        "GambleGoldChunkHighIncreaseRange": 51}})");
    StartPastTutorial(Json::Object({{"SteelPickaxe", 3}}));
    // Whatever the moment, the save that the kill leaves holds the field as it stood, before a restart can mend it.
    const auto killAndRestart = [&](const char* moment) {
        Wait(0.1);
        Json field = Json::Array();
        // Made with the same SaveValues as the save, so the two can be compared as printed text.
        for (const MineData& mine : Field().GetMineData()) field.Add(mine.SaveValues());
        Kill(10);
        EXPECT_EQ(Store::GetJson("Mines").Print(), field.Print()) << moment;
        WaitUntilStarted();
    };
    const int id = StartRun();
    const DateTime end = Slot(id).EndTime;
    killAndRestart("a run started");
    EXPECT_TRUE(Slot(id).IsMiningInProcess);
    EXPECT_EQ(Slot(id).EndTime, end);
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);
    EXPECT_EQ(Pickaxe::SteelPickaxe(), 2);

    // With videos gone but interstitials left, the boost comes at once and is already in the field
    // when the kill follows.
    DropAds(false);
    TapMine(id);
    Tap("UIBoostMine.ActionBoost");
    killAndRestart("a run boosted");
    EXPECT_EQ(Slot(id).EndTime, end - 5min) << "the boost";

    // The steel pickaxe halves 3000 seconds to 1500 and the boost took off another 300, so this
    // skip passes the end.
    game->Skip(1500);
    WaitUntil([&] { return Slot(id).IsCanBeCollected; });
    killAndRestart("a run ended");
    EXPECT_TRUE(Slot(id).IsCanBeCollected);
    EXPECT_EQ(Miner::GetWorkingMiners(), 0);
    TapMine(id);
    killAndRestart("its gold collected");
    EXPECT_FALSE(Slot(id).IsCanBeCollected);
    EXPECT_EQ(OnBackEnd(), (sandbox::Balances{10, 1}));
    // Still the two left after the start: none of the kills brought the used pickaxe back or took
    // another.
    EXPECT_EQ(Pickaxe::SteelPickaxe(), 2);

    // Twenty coins pay the wages of the two gamble mines below, the one given up and the one won.
    Own(20, 1);
    const auto playGambleMine = [&] {
        const int mine = AvailableMine(true);
        TapMine(mine);
        Tap("UIGambleMineIntro.ActionOk");
        Wait(1.1);
        return mine;
    };
    playGambleMine();
    Tap("UIGambleMineGame.ActionClose");
    Tap("UIGambleMineQuit.ActionOk");
    WaitForScreen(GameScreen::MainScreen);
    killAndRestart("a gamble mine lost");

    const int won = playGambleMine();
    // Two hits of 50 fill the chunk.
    Strike(true);
    Strike(true);
    WaitForScreen(GameScreen::GambleMineGameWin);
    killAndRestart("a gamble mine won");
    EXPECT_TRUE(Slot(won).IsCanBeCollected && Slot(won).IsGameMine);
}

// A collection tapped without a connection waits for it as every request does. Only one that never leaves the device
// leaves the mine and its gold where they were, and says why.
TEST_F(MineFieldTest, ACollectionWaitsForTheConnectionAndTakesNothingWhenItNeverLeaves) {
    // Slot 37 comes from the save as a won gamble mine, so that the loop can put both kinds of
    // collection through the same steps.
    StartPastTutorial(Json::Object({{"Mines", R"([{"id": 37, "isGameMine": true, "isCanBeCollected": true}])"}}));
    const int run = StartRun();
    game->Skip(600);
    WaitUntil([&] { return Slot(run).IsCanBeCollected; });
    const std::string reconnect = "UINoInternetConnection.ActionReconnect";

    for (const int id : {run, 37}) {
        // Taken anew for each mine, since the second pass starts with the gold of the first.
        const sandbox::Balances before = OnDevice();
        // The mine is brought into view while the connection still stands, so that only the tap
        // itself happens offline.
        DragTo(Target(id));
        Wait(0.3);
        game->SetOnline(false);
        Tap(Target(id));
        // Long enough for the request to be given up. In the second half the break lasts under a
        // second, and the same request leaves once the connection is back.
        Wait(12);
        EXPECT_TRUE(CanTap(reconnect)) << id;
        EXPECT_TRUE(Slot(id).IsCanBeCollected) << id;
        EXPECT_EQ(OnDevice(), before) << id;

        game->SetOnline(true);
        Tap(reconnect);
        Wait(0.3);
        game->SetOnline(false);
        Tap(Target(id));
        Wait(0.3);
        // No spinner covers a gamble mine's collection while it waits, so a second tap reaches it.
        if (id == 37) Tap(Target(id));
        Wait(0.5);
        game->SetOnline(true);
        WaitForReplies();
        EXPECT_FALSE(Slot(id).IsCanBeCollected) << id;
        // Exactly one gold, also for slot 37, which was tapped twice.
        EXPECT_EQ(OnDevice(), (sandbox::Balances{before.coins, before.gold + 1})) << id;
        EXPECT_EQ(OnBackEnd(), OnDevice()) << id;
    }
}

TEST_F(MineFieldTest, TheBestPickaxeShortensTheRunAndOnlyTheDiamondOneLasts) {
    StartPastTutorial();
    // Five runs follow in all, three here and two with the diamond pickaxe, and each needs its own
    // miner and 10 coins.
    Own(100, 5);
    Pickaxe::AddPickaxe(PickaxeType::Steel, 1);
    Pickaxe::AddPickaxe(PickaxeType::Titan, 1);
    // The titan pickaxe goes first and quarters the 600 seconds, the steel one then halves them,
    // and the third run has none left to use.
    for (double seconds : {150, 300, 600}) EXPECT_NEAR(SecondsLeft(StartRun()), seconds, 2);
    Pickaxe::AddPickaxe(PickaxeType::Diamond, 1);
    // Both runs take 60 seconds, so the first did not use the diamond pickaxe up.
    for (double seconds : {60, 60}) EXPECT_NEAR(SecondsLeft(StartRun()), seconds, 2);
}

TEST_F(MineFieldTest, AShortageOpensItsDialogAndStartsNothing) {
    StartPastTutorial();
    // The first run takes the only miner and leaves 9 coins, so the second lacks both. The dialog
    // for miners opens, which shows that miners are checked before coins.
    Own(19, 1);
    StartRun();
    EXPECT_FALSE(Slot(StartRun()).IsMiningInProcess);
    EXPECT_EQ(Screen(), GameScreen::RecruitMiner);
    Tap("UIRecruitMiner.ActionClose");

    // Now one of two miners is idle and the coins alone fall short, by one.
    Own(9, 2);
    EXPECT_FALSE(Slot(StartRun()).IsMiningInProcess);
    EXPECT_EQ(Screen(), GameScreen::NotEnoughCoins);
    Tap("UINotEnoughCoins.ActionOpenOfferwall");
    EXPECT_EQ(Screen(), GameScreen::UniversalOfferwall);
    // Only the run that started was reported; neither refusal sent anything.
    EXPECT_EQ(backEnd.Requests("/actions").size(), 1u);
}

TEST_F(MineFieldTest, ARecruitJoinsAfterTheVideoOrAtOnceWithoutOne) {
    StartPastTutorial();
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    Tap("UIRecruitMiner.AddMiner");
    Wait(2);
    // The video is still open, so the recruit must not have joined yet.
    EXPECT_EQ(Miner::GetMinerCount(), 1);
    WatchVideo();
    WaitUntil([] { return Miner::GetMinerCount() == 2; });
    WaitUntil([] { return Application::Root().Find("FlyingMiner"); });
    // The flying miner is only an effect and has to remove itself from the scene.
    Wait(4.5);
    EXPECT_FALSE(Application::Root().Find("FlyingMiner"));

    DropAds();
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    Tap("UIRecruitMiner.AddMiner");
    WaitForReplies();
    EXPECT_TRUE(Sees("3/30"));
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    EXPECT_EQ(backEnd.GetNumber(backEnd.NewestPlayer(), "miners"), 3);
}

TEST_F(MineFieldTest, AFullCrewIsToldSoAndOffersNoVideo) {
    StartPastTutorial(Json::Object({{"Miners", Miner::MinerMax()}}));
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    EXPECT_EQ(Screen(), GameScreen::RecruitMiner);
    EXPECT_TRUE(Sees("Your crew is full"));
    EXPECT_FALSE(CanTap("UIRecruitMiner.AddMiner"));
    Tap("UIRecruitMiner.ActionOnOk");
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    // As if a tap had been on its way when the crew filled up.
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    // Called directly because the dialog of a full crew has no button for it. The method has to
    // refuse by itself, without opening a video.
    Ui().panelRecruitMiner->Get<UI::UIRecruitMiner>()->AddMiner();
    Wait(2);
    EXPECT_FALSE(CanTap("StandIn.Close"));
    EXPECT_EQ(Screen(), GameScreen::MainScreen);

    // One free place is enough for the offer to return, and the video fills it again.
    Miner::AddMiner(-1, false);
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    EXPECT_FALSE(Sees("Your crew is full"));
    Tap("UIRecruitMiner.AddMiner");
    WatchVideo();
    WaitUntil([] { return Miner::GetMinerCount() == Miner::MinerMax(); });
}

TEST_F(MineFieldTest, ABoostNeedsAnAd) {
    // Two boosts take ten minutes off, which would use up an ordinary run of 600 seconds. The
    // longer run is still going when the third tap comes.
    backEnd.OverrideConfiguration(R"({"MiningDuration": 3000})");
    StartPastTutorial();
    const int id = StartRun();
    const DateTime end = Slot(id).EndTime;

    TapMine(id);
    // The toggle is set before the boost, and the next tap on the mine then skips the question.
    Tap("Toggle:AskAgain");
    Tap("UIBoostMine.ActionBoost");
    WatchVideo();
    WaitForScreen(GameScreen::BoostFeedback);
    EXPECT_EQ(Slot(id).EndTime, end - 5min);
    Tap("UIVideoBoost.ActionOnClose");

    DropAds(false);
    TapMine(id);
    EXPECT_EQ(Slot(id).EndTime, end - 10min) << "no question is asked, and an interstitial boosts at once";
    Tap("StandIn.Close");
    Tap("UIVideoBoost.ActionOnClose");

    Wait(3);
    // Now interstitials are gone as well. The tap must say that there is no offer and leave the
    // end time alone.
    DropAds();
    TapMine(id);
    EXPECT_TRUE(Ui().panelNoOffer->IsShown());
    EXPECT_EQ(Slot(id).EndTime, end - 10min);
}

TEST_F(MineFieldTest, DamagedSavesGiveAPlayableField) {
    // The save breaks off in the middle of its first entry. The field is then filled as if new,
    // with 40 mines of which 5 are gamble mines.
    StartPastTutorial(Json::Object({{"Mines", "[{\"id\":3,"}}));
    EXPECT_EQ(ActiveMines(), 40);
    EXPECT_EQ(Field().GetNumberOfActiveMinesByType(true), 5);
    const int id = StartRun();
    EXPECT_TRUE(Slot(id).IsMiningInProcess);
    // The run above is disabled first, so that the working miner counted below comes from the
    // loaded list.
    Field().DisableMine(id);

    // The number, and the ids 51 and -1 outside the slots 0 to 50, must be passed over without
    // spoiling the entries after them. Slot 1 comes twice, with an end time that is no number and
    // with one as large as 64 bits can hold.
    Field().LoadValues(Json::Parse(R"([7, {"id": 51, "isMiningInProcess": true}, {"id": -1},
        {"id": 1, "isMiningInProcess": true, "endTime": "soon"},
        {"id": 1, "isMiningInProcess": true, "endTime": "9223372036854775807"},
        {"id": 2, "isGameMine": true, "isActive": true, "isMiningInProcess": true},
        {"id": 3, "isGameMine": true, "isCanBeCollected": true}])"));
    // Slot 1 counts as one miner in spite of its two entries, and the gamble mine saved in the
    // middle of a game is not resumed.
    EXPECT_EQ(Miner::GetWorkingMiners(), 1);
    EXPECT_FALSE(Slot(2).IsMiningInProcess);
    Wait(1.5);
    // An unusable end time ends the run at once; otherwise its miner would stay at work for good.
    EXPECT_TRUE(Slot(1).IsCanBeCollected);
    EXPECT_TRUE(Slot(3).IsCanBeCollected && Slot(3).IsGameMine);
}

TEST_F(MineFieldTest, TheRefillLeavesBusySlotsAloneAndTheSaveKeepsItsFormat) {
    // Far more mines than there are slots, so the refill has to stop when the free ones are used
    // up.
    backEnd.OverrideConfiguration(R"({"MaxMines": 500})");
    StartPastTutorial(Json::Object({{"Mines", R"([{"id": 0, "isCanBeCollected": true},
        {"id": 1, "isMiningInProcess": true, "endTime": "640000000000000000"}])"}}));
    EXPECT_EQ(ActiveMines(), 49);

    const Json saved = Field().SaveValues();
    EXPECT_EQ(saved.Items().size(), 51u);
    // Compared as text, so the order of the keys counts too. The run's two keys are written only
    // while a run is going, and the end time is a string, which keeps all its digits.
    EXPECT_EQ(saved.At(0).Print(), R"({"id":0,"isActive":false,"isCanBeCollected":true,"isGameMine":false})");
    EXPECT_EQ(saved.At(1).Print(), R"({"id":1,"isActive":false,"isCanBeCollected":false,"isGameMine":false,)"
                                   R"("isMiningInProcess":true,"endTime":"640000000000000000"})");
}

TEST_F(MineFieldTest, AWonGambleMineWaitsOnTheTutorialsSlotUntilItIsCollected) {
    StartPastTutorial(Json::Object({{"TutorialStep", TutorialController::TutorialStepOffersOnlyOnce},
                                    {"Mines", R"([{"id": 37, "isGameMine": true, "isCanBeCollected": true}])"}}));
    const auto waitsToBeCollected = [&] {
        return Slot(37).IsCanBeCollected && Slot(37).IsGameMine && !Slot(37).IsActive;
    };
    EXPECT_TRUE(waitsToBeCollected()) << "after the load";
    // A second refill, since one that took the slot for free would replace the mine and lose its
    // gold.
    Field().GenerateMines();
    EXPECT_TRUE(waitsToBeCollected()) << "after a refill";
}

TEST_F(MineFieldTest, FiveCountdownsAreSharedAndTickOnAfterBeingHidden) {
    StartPastTutorial();
    // These runs are started by the field itself and take no wage, so no coins are needed.
    Own(0, 7);
    Field().AddMineToWorkingState(7);
    const auto withCountdown = [] {
        std::vector<int> ids;
        for (int id = 0; id < MineController::maxMineId; ++id)
            if (Mine::Find(id)->uiMineBoost->GetNode().IsShown()) ids.push_back(id);
        return ids;
    };
    const auto first = withCountdown();
    ASSERT_EQ(first.size(), 5u);
    // Seven runs share five countdowns. When one run ends, its countdown passes to one of the two
    // that had none, so the number stays and the ids change.
    Field().FinishMine(first[0]);
    ASSERT_EQ(withCountdown().size(), 5u);
    EXPECT_NE(withCountdown(), first);

    Ui().OpenScreen(GameScreen::GambleMineGame);
    EXPECT_TRUE(withCountdown().empty());
    Ui().OpenScreen(GameScreen::MainScreen);
    const Text& time = *Mine::Find(first[1])->uiMineBoost->timerText;
    const std::string before = time.GetText();
    Wait(2);
    // Compared as strings, which agrees with the time only while the digits keep their places.
    EXPECT_LT(time.GetText(), before);

    // An end that lies an hour back must read as zero, not as a negative time.
    Slot(first[1]).EndTime -= 1h;
    Mine::Find(first[1])->uiMineBoost->InitMine(Slot(first[1]));
    EXPECT_EQ(time.GetText(), "00s");
}

TEST_F(MineFieldTest, ThirtyMinersStayWithinTheDrawingBudget) {
    StartPastTutorial();
    Own(0, 30);
    Field().AddMineToWorkingState(30);
    EXPECT_EQ(Screen(), GameScreen::AllMinersAtWork);
    Tap("UIAllMinersAtWork.ActionOnClose");

    // A screenshot opens the drawing context.
    game->Shot(folder.path / "crew.png");
    Renderer renderer;
    for (int view = 0; view < 8; ++view) {
        Wait(0.5);
        const auto drawn = renderer.Draw();
        // The lower bound keeps an empty picture from passing as a cheap one.
        EXPECT_GT(drawn.triangles, 1000);
        EXPECT_LT(drawn.triangles, 20'000);
        EXPECT_LE(drawn.drawCalls, 60);
        game->Drag({270, 600}, {270, 500});
    }
}

}
