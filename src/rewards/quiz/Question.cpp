/*
 * Looks up a question's texts by its two indices and finds the right answer by a mark in the text
 * itself.
 */
#include "rewards/quiz/Question.h"

#include "engine/Engine.h"

namespace Tallowfen {

Question::Question(int quizIndex, int questionIndex) : QuizIndex(quizIndex), QuestionIndex(questionIndex) {
    const std::string term = fmt::format("Quiz.{}.Question.{}", quizIndex, questionIndex);
    QuestionKey = Localization::Find(term).value_or("");
    AnswerAKey = ReadAnswer(term + ".Answer.A");
    AnswerBKey = ReadAnswer(term + ".Answer.B");
    AnswerCKey = ReadAnswer(term + ".Answer.C");
    AnswerDKey = ReadAnswer(term + ".Answer.D");
}

// The mark is cut off before the text is returned: "[x] Blue" gives "Blue" both here and in
// RightAnswer, so IsCorrectAnswer can compare it with what the player saw.
std::string Question::ReadAnswer(const std::string& term) {
    constexpr std::string_view rightAnswerMark = "[x] ";
    std::string answer = Localization::Find(term).value_or("");
    if (!answer.starts_with(rightAnswerMark)) return answer;
    RightAnswer = Replace(answer, rightAnswerMark, "");
    return RightAnswer;
}

}
