/*
 * Checks forty quiz questions in English and German for four distinct answers, one of them right.
 */
#include "rewards/quiz/Question.h"

#include "support/GameTest.h"

using Tallowfen::Question;

namespace {

TEST(Question, EachHasFourDifferentAnswersAndOneIsRightInBothLanguages) {
    Runtime runtime;
    for (const char* language : {"en-US", "de-DE"}) {
        Localization::SetLanguageCode(language);
        for (int number = 0; number < 40; ++number) {
            // Maps 0 to 39 onto two groups of twenty: 0 gives (1, 1), 19 gives (1, 20), 20 gives
            // (2, 1) and 39 gives (2, 20).
            const Question question(1 + number / 20, 1 + number % 20);
            const std::set answers{question.AnswerAKey, question.AnswerBKey, question.AnswerCKey, question.AnswerDKey};
            SCOPED_TRACE(question.QuestionKey);
            EXPECT_TRUE(question.QuestionKey.ends_with("?"));
            EXPECT_EQ(answers.size(), 4u);
            EXPECT_THAT(answers, testing::Contains(question.RightAnswer));
            // An answer must not be empty or begin with an opening bracket.
            EXPECT_THAT(answers, testing::Each(testing::MatchesRegex("[^[].*")));
        }
    }
}

}
