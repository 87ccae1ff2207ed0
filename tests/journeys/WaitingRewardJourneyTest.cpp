#include "core/AppStartController.h"
#include "rewards/quiz/QuizController.h"
#include "support/OffersTest.h"

using namespace Tallowfen;

namespace {

constexpr double Day = 24 * 3600;

// The back end books a reward the moment it is earned, so every balance it sends holds the rewards that still wait on
// the reward screen. Whatever the device was doing when it closed, the player must end up with the back end's coins.
class WaitingRewardJourney : public OffersTest {
protected:
    int CoinsAtBackEnd() const { return backEnd.GetBalances(backEnd.NewestPlayer()).coins; }

    // Leaves the reward screen open and starts again, where it opens once more.
    void RestartBeforeCollecting(int waiting) {
        WaitForScreen(GameScreen::OfferReward);
        ASSERT_EQ(Intake().GetRewardedCoins(), waiting);
        Restart();
        EXPECT_EQ(Intake().GetRewardedCoins(), waiting);
        EXPECT_EQ(Coins(), CoinsAtBackEnd() - waiting);
    }

    void CollectAndExpectTheBackEndsCoins() {
        WaitForScreen(GameScreen::OfferReward);
        Tap(Collect);
        WaitForReplies();
        EXPECT_EQ(Intake().GetRewardedCoins(), 0);
        EXPECT_EQ(Coins(), CoinsAtBackEnd());
        Restart();
        EXPECT_EQ(Screen(), GameScreen::MainScreen);
        EXPECT_EQ(Coins(), CoinsAtBackEnd());
    }

    // Books it at the back end while the game is closed.
    void StartAfterBooking(const std::string& type, int amount) {
        game->Quit();
        backEnd.AddTransaction(backEnd.NewestPlayer(), type, amount, "7");
        KillAndRestart();
    }
};

TEST_F(WaitingRewardJourney, AnOfferRewardLeftOnTheRewardScreen) {
    StartPastTutorial();
    Wait(30);
    OpenTaskList();
    TapRow(Type::Fyber);
    Tap("StandIn.Complete");
    Tap("StandIn.Close");
    Tap(Back);
    Tap("UIOfferwallVerification.ActionExit");
    RestartBeforeCollecting(120);
    CollectAndExpectTheBackEndsCoins();
    EXPECT_EQ(Coins(), StartCoins + 120);
}

TEST_F(WaitingRewardJourney, AQuizRewardLeftOnTheRewardScreen) {
    StartPastTutorial();
    QuizController::Instance->StartQuiz();
    QuizController::Instance->FinishQuiz();
    WaitForReplies();
    AppStartController::Instance->CheckReward(true);
    RestartBeforeCollecting(50);
    CollectAndExpectTheBackEndsCoins();
    EXPECT_EQ(Coins(), StartCoins + 50);
}

TEST_F(WaitingRewardJourney, ARafflePrizeLeftOnTheRewardScreen) {
    StartPastTutorial();
    Tap("UISeasonChallengeButton.ActionOpenSeasonChallenge");
    Tap("Toggle:AgreeToCop");
    Tap("UIWeeklyRaffle.ActionJoinChallenge");
    WaitForReplies();
    // Thirty tickets' worth of gold, counted this season. Seasons begin on Mondays, three days after the epoch.
    const auto season = (StartTime + 3 * static_cast<std::int64_t>(Day)) / (7 * static_cast<std::int64_t>(Day));
    backEnd.SetNumber(backEnd.NewestPlayer(), fmt::format("season.{}.gold", season), 150);

    // The drawing opens on Saturday.
    Restart(3 * Day);
    Tap("UISeasonChallengeButton.ActionOpenSeasonChallenge");
    Tap("UIWeeklyRaffle.ActionShowTickets");
    WaitForReplies();
    OpenRaffleTickets(30);
    Tap("UIWeeklyRaffle.ActionBack");
    WaitForReplies();
    const int prize = Intake().GetRewardedCoins("WeeklyRaffle");
    ASSERT_GT(prize, 0);
    EXPECT_EQ(Coins(), CoinsAtBackEnd() - prize);
    Tap("UIWeeklyRaffle.ActionBack");
    RestartBeforeCollecting(prize);
    CollectAndExpectTheBackEndsCoins();
    EXPECT_EQ(Coins(), StartCoins + prize);
}

TEST_F(WaitingRewardJourney, AnOfferFinishedWhileTheGameWasClosed) {
    StartPastTutorial();
    StartAfterBooking("fyber", 50);
    EXPECT_EQ(Coins(), StartCoins);
    CollectAndExpectTheBackEndsCoins();
    EXPECT_EQ(Coins(), StartCoins + 50);
}

// A debt larger than the purse empties it and is told as a shortage, also the smallest debt that an int can hold,
// which has no positive counterpart.
TEST_F(WaitingRewardJourney, ACorrectionBookedWhileTheGameWasClosedIsTakenOnce) {
    struct Correction {
        int amount, coinsAfter;
        GameScreen screen;
    };
    StartPastTutorial();
    for (const Correction& correction : {Correction{-15, StartCoins - 15, GameScreen::MainScreen},
                                         Correction{std::numeric_limits<int>::min(), 0, GameScreen::NotEnoughCoins}}) {
        SCOPED_TRACE(correction.amount);
        StartAfterBooking("custom", correction.amount);
        EXPECT_EQ(Screen(), correction.screen);
        EXPECT_EQ(Coins(), correction.coinsAfter);
        EXPECT_EQ(CoinsAtBackEnd(), correction.coinsAfter);
        Restart();
        EXPECT_EQ(Coins(), correction.coinsAfter);
    }
}

}
