/*
 * Runs the quiz screen as a set of panels of which ShowPanel leaves one active. Starting and
 * moving on lead to ShowQuestion, which deals the shuffled answers to the items; a tapped item
 * raises an event, and the handler checks its text and shows the verdict panel after a pause.
 * QuizController holds the position in the quiz, while totalQuestionCount here counts the
 * questions shown since the start and sets the pace of the ads.
 */
#include "rewards/quiz/UIQuiz.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/quiz/UIQuizAnswerItem.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIQuiz::OnEnable() {
    ListenWhileEnabled(UIQuizAnswerItem::OnQuizAnswerItemSelected, &UIQuiz::HandleOnQuizAnswerItemSelected);
    ShowPanel(panelState::Start);
    const std::string reward =
        fmt::format("{} {}", Balancing::Instance->QuizRewardCoins, Localization::Get("Currency.Coins"));
    titleCoinRewardText->SetText(reward);
    rewardTitleText->SetText(reward);
}

void UIQuiz::ShowPanel(panelState state, bool isNewQuestion) {
    currentPanelState = state;
    const std::array panels{startPanel, questionPanel, cancelPanel, correctAnswerPanel, wrongAnswerPanel, finishPanel};
    for (Node* panel : panels) panel->SetActive(panel == panels[static_cast<int>(currentPanelState)]);
    if (state == panelState::Question) ShowQuestion(isNewQuestion);
}

void UIQuiz::ShowQuestion(bool isNewQuestion) {
    QuizController& quiz = *QuizController::Instance;
    if (isNewQuestion) ++totalQuestionCount;
    // Going on after a cancel takes the current question again and leaves the count alone, though
    // the answers are shuffled anew.
    const Question question = isNewQuestion ? quiz.GetNextQuestion() : quiz.GetCurrentQuestion();
    questionText->SetText(question.QuestionKey);
    questionNumberText->SetText(fmt::format("{}/{}", question.QuestionIndex, QuizController::QuestionsPerQuiz));

    std::vector answers{question.AnswerAKey, question.AnswerBKey, question.AnswerCKey, question.AnswerDKey};
    Helpers::Shuffle(answers);
    for (std::size_t item = 0; item < answers.size(); ++item) uiQuizAnswerItems[item]->SetAnswer(answers[item]);
    if (isNewQuestion) OnNextQuestionAppeared.Raise();
}

bool UIQuiz::AreAllQuestionsSolved() const {
    return QuizController::Instance->GetCurrentQuestion().QuestionIndex >= QuizController::QuestionsPerQuiz &&
           totalQuestionCount > 1;
}

void UIQuiz::HandleOnQuizAnswerItemSelected(const std::string& answer) {
    const bool isRight = QuizController::Instance->GetCurrentQuestion().IsCorrectAnswer(answer);
    for (UIQuizAnswerItem* item : uiQuizAnswerItems) item->ShowResult(isRight);
    // Asked while question 20 is still current, so its right answer leads straight to Finish.
    const panelState afterRight = AreAllQuestionsSolved() ? panelState::Finish : panelState::CorrectAnswer;
    StartRoutine(ShowVerdict(isRight ? afterRight : panelState::WrongAnswer));
}

Routine UIQuiz::ShowVerdict(panelState state) {
    // Leaves the coloured answer in view for half a second before the panel changes.
    co_await Wait(0.5f);
    ShowPanel(state);
}

void UIQuiz::ActionOnStartQuiz() {
    totalQuestionCount = 0;
    QuizController::Instance->StartQuiz();
    ActionOnNextQuestion();
}

void UIQuiz::ActionOnNextQuestion() {
    // With an interval of 5, ads come before questions 6, 11 and 16: the count is still 5 when the
    // sixth is asked for. An interval of 0 turns them off, and the test for a count above 0 keeps
    // one from coming before the first question.
    const int interval = Balancing::Instance->QuizInterstitialInterval;
    if (AreAllQuestionsSolved())
        ShowPanel(panelState::Finish);
    else if (interval > 0 && totalQuestionCount > 0 && totalQuestionCount % interval == 0)
        ShowAdOnce();
    else
        ShowPanel(panelState::Question, true);
}

// A resume hides the spinner, and a second tap would then skip a question.
void UIQuiz::ShowAdOnce() {
    if (!adBreak.IsRunning()) adBreak = StartRoutine(ShowAdAndNextQuestion());
}

Routine UIQuiz::ShowAdAndNextQuestion() {
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::VideoElseInterstitial, VideoAdSource::Quiz);
    ShowPanel(panelState::Question, true);
}

void UIQuiz::ActionOnFinishQuiz() {
    // The quiz is reported to the back end before the finished offers are checked.
    QuizController::Instance->FinishQuiz();
    OfferwallController::Instance->CheckFinishedOffers();
    UIController::Instance->OpenScreen(GameScreen::OfferwallVerification);
}

void UIQuiz::ActionOnCloseQuiz() {
    UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
}

}
