#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// One of a question's four answers.
class UIQuizAnswerItem : public Component {
public:
    static inline Event<void(const std::string& answer)> OnQuizAnswerItemSelected;

    Button* button = nullptr;
    Text* buttonText = nullptr;
    Image* buttonBackgroundImage = nullptr;
    Color rightColor, wrongColor;

    void SetAnswer(const std::string& answer);
    // Locks the item, and colours it if it was the one tapped.
    void ShowResult(bool wasRight);
    void ActionOnAnswerItem();

private:
    std::string currentAnswer;
    bool isSelected = false;
};

}
