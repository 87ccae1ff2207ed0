/*
 * Plays the quiz through a wrong answer, a restart, twenty right answers, the prize and the lock
 * until midnight, and checks that an interval of zero brings no ads between questions. Answer asks
 * the controller which texts are right, so the tests hold no questions or answers of their own.
 */
#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/quiz/UIQuiz.h"
#include "rewards/quiz/UIQuizAnswerItem.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;

namespace {

constexpr auto QuizRow = "UIOfferEntry.ActionStartOffer:Quiz";

class QuizJourney : public RewardsTest {
protected:
    void Answer(bool rightly) {
        WaitThroughAds([&] { return CanTap("UIQuizAnswerItem.ActionOnAnswerItem:0"); });
        const auto& items = UI::UIController::Instance->panelQuiz->Get<UI::UIQuiz>()->uiQuizAnswerItems;
        // Finds the first item whose correctness equals the wish: the right answer for true, the
        // first wrong one for false. Its place in the list is the number in the name that is
        // tapped.
        const auto item = std::ranges::find(items, rightly, [](const UI::UIQuizAnswerItem* each) {
            return QuizController::Instance->GetCurrentQuestion().IsCorrectAnswer(each->buttonText->GetText());
        });
        Tap(fmt::format("UIQuizAnswerItem.ActionOnAnswerItem:{}", item - items.begin()));
    }
};

TEST_F(QuizJourney, FailedRestartedFinishedPaidAndLockedUntilMidnight) {
    StartWith({20, 0});
    Tap("UIMainscreen.ActionOpenOfferwall");
    DragTo(QuizRow);
    Tap(QuizRow);
    // The prize reads as it does on the reward screen.
    const std::string prize = fmt::format("{} coins", Balancing::Instance->QuizRewardCoins);
    EXPECT_TRUE(Sees(prize));
    Tap("UIQuiz.ActionOnStartQuiz");
    Answer(true);
    Tap("UIQuiz.ActionOnNextQuestion");
    Tap("UIQuiz.ActionOnCancelQuiz");
    Tap("UIQuiz.ActionOnContinueQuiz");
    EXPECT_TRUE(Sees("2/20"));
    Answer(false);
    Tap("UIQuiz.ActionOnRestartQuiz");

    // The restart goes back to the first question. The loop answers 1 to 19 and moves on after
    // each; the twentieth stands apart because it ends in Finish instead of Next.
    for (int question = 1; question < 20; ++question) {
        Answer(true);
        Tap("UIQuiz.ActionOnNextQuestion");
    }
    Answer(true);
    Tap("UIQuiz.ActionOnFinishQuiz");
    WaitForReplies();
    Tap("UIOfferwallVerification.ActionExit");
    WaitForScreen(GameScreen::OfferReward);
    EXPECT_TRUE(Sees(prize));
    Tap("UIOfferReward.ActionClose");
    Wait(5);
    // 20 coins at the start and a prize of 50.
    EXPECT_EQ(OnDevice(), (sandbox::Balances{70, 0}));
    EXPECT_EQ(AtBackEnd(), OnDevice());

    // Killed rather than closed, the game keeps the quiz solved as well as locked.
    KillAndRestart(13.9 * Hour);
    EXPECT_EQ(OnDevice(), (sandbox::Balances{70, 0}));
    EXPECT_FALSE(QuizController::Instance->IsQuizAvailable());
    // 13.9 hours stop short of midnight and 0.1 more pass it. The quiz offered then is number 2,
    // so the first still counts as solved.
    Restart(0.1 * Hour);
    EXPECT_TRUE(QuizController::Instance->IsQuizAvailable());
    EXPECT_EQ(QuizController::Instance->GetUnSolvedQuizId(), 2);
}

TEST_F(QuizJourney, AnIntervalOfZeroMeansNoAds) {
    backEnd.OverrideConfiguration(R"({"QuizInterstitialInterval": 0})");
    StartWith({20, 0});
    Open(GameScreen::Quiz);
    Tap("UIQuiz.ActionOnStartQuiz");
    Answer(true);
    Tap("UIQuiz.ActionOnNextQuestion");
    EXPECT_TRUE(Sees("2/20"));
}

}
