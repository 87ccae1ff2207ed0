#pragma once

#include <string>

namespace Tallowfen {

// One question with its texts looked up, despite the fields' names. A missing text is empty.
struct Question {
    int QuizIndex = 0;
    int QuestionIndex = 0;
    std::string QuestionKey, AnswerAKey, AnswerBKey, AnswerCKey, AnswerDKey;
    // Empty when no answer is marked.
    std::string RightAnswer;

    Question(int quizIndex, int questionIndex);

    bool IsCorrectAnswer(const std::string& answer) const { return answer == RightAnswer; }

private:
    std::string ReadAnswer(const std::string& term);
};

}
