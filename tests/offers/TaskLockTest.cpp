/*
 * Checks how a finished task is locked for a time, reported and paid, and what of that survives a
 * restart. Most tests put one lock time into the configuration and start the game, finish the task
 * by a call or a tap, and move the clock to see when the lock ends. Coins are counted in two
 * places that can differ: the total kept by Intake, and the player's balance, which has grown once
 * the reward is collected.
 */
#include "core/GameState.h"
#include "engine/ui/Button.h"
#include "support/OffersTest.h"
#include "ui/UIAppRating.h"

using namespace Tallowfen;
using testing::ElementsAre;

namespace {

class TaskLockTest : public OffersTest {
protected:
    // The fields are pasted between the braces of a single entry, so they are written without
    // braces of their own. The preset holds saved values that the game starts with.
    void StartWithLock(const std::string& fields, const Json& preset = {}) {
        backEnd.OverrideConfiguration(R"({"PreOfferwallLockTimes": [{)" + fields + "}]}");
        StartPastTutorial(preset);
    }
};

TEST_F(TaskLockTest, ARewardPaidAtOnceIsPaidOnceWhateverFollows) {
    StartWithLock(R"("Type": "SoftGames", "MinutesLocked": 1, "CoinReward": 7)");
    Tasks().OfferwallTaskDone(Type::SoftGames);
    Tasks().OfferwallTaskDone(Type::SoftGames);
    Tasks().SaveValues();
    WaitForScreen(GameScreen::OfferReward, 2);
    // Both calls are reported, yet the balance below grows by 7 and not by 14.
    EXPECT_THAT(TaskReports(), ElementsAre("type=soft_games", "type=soft_games"));
    Tap(Collect);
    EXPECT_EQ(Coins(), StartCoins + 7);

    KillAndRestart();
    EXPECT_TRUE(Tasks().IsLockedOfferwallTaskActive(Type::SoftGames));
    Wait(Minute);
    EXPECT_FALSE(Tasks().IsLockedOfferwallTaskActive(Type::SoftGames));
    // The lock outlives the restart, and its end pays nothing more.
    EXPECT_EQ(Intake().GetRewardedCoins(), 0);
    EXPECT_EQ(Coins(), StartCoins + 7);
}

TEST_F(TaskLockTest, ALockThatTheBackEndEndsEarlyPaysNothingOfItsOwn) {
    StartWithLock(R"("Type": "SoftGames", "MinutesLocked": 1, "CoinReward": 7, "GiveRewardWhenTimerDone": true)");
    Tasks().OfferwallTaskDone(Type::SoftGames);
    OpenTaskList();
    EXPECT_FALSE(Row(Type::SoftGames)->offerEntryButton->interactable);
    Receive("soft_games", 20);
    EXPECT_TRUE(Row(Type::SoftGames)->offerEntryButton->interactable);
    // This goes well past the one-minute lock, so a payment of its own would show as 27 instead of
    // 20.
    Wait(2 * Minute);
    EXPECT_EQ(Intake().GetRewardedCoins(), 20);
}

TEST_F(TaskLockTest, WaitingOnTheListForAnInstallVideosRewardDoesNotEarnItAgain) {
    StartWithLock(R"("Type": "VideoInstall", "MinutesLocked": 1, "CoinReward": 7, "GiveRewardWhenTimerDone": true)");
    OpenTaskList();
    TapRow(Type::VideoInstall);
    WaitForScreen(GameScreen::OfferReward, 2 * Minute);
    EXPECT_EQ(Intake().GetRewardedCoins(), 7);
    EXPECT_FALSE(Tasks().IsLockedOfferwallTaskActive(Type::VideoInstall));
}

TEST_F(TaskLockTest, ATaskWithoutALockTimeIsNeitherLockedNorReported) {
    // A lock time of -1 counts as none, just like DailyReward, which has no entry here at all.
    StartWithLock(R"("Type": "SoftGames", "MinutesLocked": -1, "CoinReward": 7)");
    Tasks().OfferwallTaskDone(Type::SoftGames);
    Tasks().OfferwallTaskDone(Type::DailyReward);
    EXPECT_THAT(TaskReports(), ElementsAre());
    EXPECT_EQ(Tasks().SaveValues().Print(), R"({"PreOfferwallLockedTasks":[],"PreOfferwallPendingPayouts":[]})");
}

TEST_F(TaskLockTest, ARowThatEndsAtMidnightOpensBeforeItsLockIsOver) {
    StartWithLock(R"("Type": "SoftGames", "MinutesLocked": 1440, "TimerEndsAtMidnight": true, "CoinReward": 1,
                     "GiveRewardWhenTimerDone": true)");
    Tasks().OfferwallTaskDone(Type::SoftGames);
    OpenTaskList();
    // Midnight is 14 hours after the start, while the lock lasts 1440 minutes, a full day. The
    // skip and the short wait stop just before midnight and the next minute crosses it, which
    // leaves the lock about ten hours to run.
    game->Skip(14 * Hour - Minute);
    Wait(2);
    EXPECT_FALSE(Row(Type::SoftGames)->offerEntryButton->interactable);
    Wait(Minute);
    EXPECT_TRUE(Row(Type::SoftGames)->offerEntryButton->interactable);
    EXPECT_TRUE(Tasks().IsLockedOfferwallTaskActive(Type::SoftGames));
}

TEST_F(TaskLockTest, ADamagedSaveKeepsWhatIsSoundAndTakesThePresentLengths) {
    // Of the locks only the one with type 5 is kept. Of the payouts the bare number and the amount
    // of 0 are dropped, which leaves 4 coins.
    const std::string saved = fmt::format(R"({{"PreOfferwallLockedTasks": [{{}},
        {{"TaskType": 5, "StartTime": {}, "CoinReward": 99}}, {{"TaskType": 77, "StartTime": 1}}],
        "PreOfferwallPendingPayouts": [3, {{"transactionId": "a", "amount": 0, "type": "quiz"}},
                                       {{"transactionId": "b", "amount": 4, "type": "quiz"}}]}})",
                                          StartTime);
    // The largest 32-bit int, taken as minutes, is about 129 billion seconds, and the lock must
    // still be running with it.
    StartWithLock(R"("Type": "SoftGames", "MinutesLocked": 2147483647, "CoinReward": 7)",
                  Json::Object({{"PreOfferwallSave", saved}}));
    WaitForScreen(GameScreen::OfferReward, 2);
    EXPECT_EQ(Intake().GetRewardedCoins(), 4);
    // The configured reward of 7 replaces the saved 99, while the saved start time stays.
    EXPECT_EQ(
        Store::GetJson("PreOfferwallSave")["PreOfferwallLockedTasks"].Print(),
        fmt::format(R"([{{"TaskType":5,"StartTime":{},"GiveRewardWhenTimerDone":true,"CoinReward":7}}])", StartTime));
}

TEST_F(TaskLockTest, OnlyFiveStarsEarnTheRatingsReward) {
    StartPastTutorial();
    OpenTaskList();
    TapRow(Type::RateOurApp);
    UIAppRating::OnUserLeftForAppRating.Raise(4);
    EXPECT_THAT(TaskReports(), ElementsAre());

    Tap("UIAppRating.ActionOnStar5Click");
    Tap("UIAppRating.ActionEvaluateRating");
    EXPECT_THAT(TaskReports(), ElementsAre("type=app_rating"));
    EXPECT_TRUE(Row(Type::RateOurApp)->imageUnavailableOverlay->IsActive());
    // The finished task keeps its covered row for a while, and a little over a minute later the
    // row is gone.
    Wait(Minute + 1);
    EXPECT_EQ(Row(Type::RateOurApp), nullptr);

    Tap(Back);
    Tap("UIOfferwallVerification.ActionExit");
    Tap(Collect);
    EXPECT_EQ(Coins(), StartCoins + 50);
    // The ended task is stored at once, and so must be the reward that keeps it from being offered again.
    Wait(0.1);
    KillAndRestart();
    EXPECT_TRUE(GameState::Instance->RateAppRewardReceived);
}

}
