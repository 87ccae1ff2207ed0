/*
 * Holds the quiz screen's panels, texts and answer items, along with the small state that decides
 * what comes next.
 */
#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

class UIQuizAnswerItem;

// Plays the daily quiz, one panel at a time. A wrong answer leads back to the first question.
class UIQuiz : public Component {
public:
    // ShowPanel uses the values as indices into its panel array, so a new state needs its panel at
    // the same place there.
    NESTED_ENUM(panelState, Start, Question, Cancel, CorrectAnswer, WrongAnswer, Finish);

    // Raised for new questions only, not when a cancelled quiz goes on.
    static inline Event<void()> OnNextQuestionAppeared;

    Node *startPanel{}, *questionPanel{}, *cancelPanel{}, *correctAnswerPanel{}, *wrongAnswerPanel{}, *finishPanel{};
    Text *titleCoinRewardText{}, *rewardTitleText{}, *questionText{}, *questionNumberText{};
    // One for each answer of a Question; ShowQuestion fills them by position.
    std::array<UIQuizAnswerItem*, 4> uiQuizAnswerItems{};

    void ActionOnStartQuiz();
    void ActionOnNextQuestion();
    void ActionOnRestartQuiz() { ActionOnStartQuiz(); }
    void ActionOnCancelQuiz() { ShowPanel(panelState::Cancel); }
    void ActionOnContinueQuiz() { ShowPanel(panelState::Question); }
    void ActionOnFinishQuiz();
    void ActionOnCloseQuiz();

private:
    void OnEnable() override;
    void ShowPanel(panelState state, bool isNewQuestion = false);
    void ShowQuestion(bool isNewQuestion);
    bool AreAllQuestionsSolved() const;
    void HandleOnQuizAnswerItemSelected(const std::string& answer);
    Routine ShowVerdict(panelState state);
    void ShowAdOnce();
    Routine ShowAdAndNextQuestion();

    panelState currentPanelState = panelState::Start;
    // Back at 0 whenever the quiz is started or restarted.
    int totalQuestionCount = 0;
    RoutineHandle adBreak;
};

}
