#pragma once

#include "engine/Engine.h"
#include "rewards/StoredTime.h"
#include "rewards/quiz/Question.h"

namespace Tallowfen {

// One quiz a UTC day, each of them once. The back end pays for a finished one, as a finished offer.
class QuizController : public Singleton<QuizController> {
public:
    static constexpr int QuestionsPerQuiz = 20;

    bool IsQuizAvailable() const;
    bool HasUnSolvedQuiz() const { return FindUnsolvedQuiz().has_value(); }
    // -1 when there is none.
    int GetUnSolvedQuizId() const { return FindUnsolvedQuiz().value_or(-1); }
    // The next midnight, and the time until then.
    DateTime GetQuizReadyDate() const;
    TimeSpan TimeTillNextVideoWall() const;

    DateTime LastQuizRewardReceivedUtc() const { return ReadStoredTime("LastQuizRewardReceivedUtc"); }
    void SetLastQuizRewardReceivedUtc(DateTime time) { WriteStoredTime("LastQuizRewardReceivedUtc", time); }

    void StartQuiz();
    Question GetNextQuestion() { return {currentQuizIndex, ++currentQuestionIndex}; }
    Question GetCurrentQuestion() const { return {currentQuizIndex, currentQuestionIndex}; }
    void FinishQuiz();

    void SaveValues();
    void LoadValues();

private:
    std::optional<int> FindUnsolvedQuiz() const;

    std::vector<int> solvedQuizzes;
    int currentQuizIndex = 0;
    int currentQuestionIndex = 0;
};

}
