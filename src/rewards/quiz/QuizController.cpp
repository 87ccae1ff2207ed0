/*
 * Picks the next quiz, counts through its questions and keeps the list of solved ones. StartQuiz
 * comes first, since it sets the quiz and the position that the question getters read; FinishQuiz
 * then reports the quiz, stores it as solved and locks the day.
 */
#include "rewards/quiz/QuizController.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "offers/PreOfferwallType.h"

namespace Tallowfen {

bool QuizController::IsQuizAvailable() const {
    return IsServerTimeKnown() && Helpers::IsAtLeastOneDayLater(LastQuizRewardReceivedUtc(), ServerNow()) &&
           HasUnSolvedQuiz();
}

std::optional<int> QuizController::FindUnsolvedQuiz() const {
    // The order of AvailableQuizzes decides: with 1, 2 and 3 on offer and 1 solved, 2 comes next.
    for (int quiz : Balancing::Instance->AvailableQuizzes)
        if (std::ranges::find(solvedQuizzes, quiz) == solvedQuizzes.end()) return quiz;
    return std::nullopt;
}

DateTime QuizController::GetQuizReadyDate() const {
    return StartOfDay(ServerNow()) + 24h;
}

TimeSpan QuizController::TimeTillNextVideoWall() const {
    return GetQuizReadyDate() - ServerNow();
}

void QuizController::StartQuiz() {
    currentQuizIndex = GetUnSolvedQuizId();
    // GetNextQuestion counts up before it reads, so the first question is number 1.
    currentQuestionIndex = 0;
}

void QuizController::FinishQuiz() {
    // Sent first, since the next line sets currentQuizIndex back to 0.
    ServerCommunicationController::Instance->SendAppTaskStarted(PreOfferwallType::Quiz, currentQuizIndex);
    solvedQuizzes.push_back(std::exchange(currentQuizIndex, 0));
    // Written with the day's lock, so that a killed game cannot keep the one without the other.
    SaveValues();
    SetLastQuizRewardReceivedUtc(ActivityTime());
}

void QuizController::SaveValues() {
    Store::SetJson("Quiz", Json::Object({{"solved", ToJson(solvedQuizzes)}}));
}

void QuizController::LoadValues() {
    const Json saved = Store::GetJson("Quiz");
    for (const Json& quiz : saved["solved"].Items()) solvedQuizzes.push_back(quiz.AsInt());
}

}
