/*
 * Shows one answer, reports a tap on it and then takes its colour from the verdict.
 */
#include "rewards/quiz/UIQuizAnswerItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tallowfen::UI {

void UIQuizAnswerItem::SetAnswer(const std::string& answer) {
    currentAnswer = answer;
    isSelected = false;
    buttonText->SetText(answer);
    button->interactable = true;
    buttonBackgroundImage->color = Color::White();
}

void UIQuizAnswerItem::ShowResult(bool wasRight) {
    button->interactable = false;
    if (isSelected) buttonBackgroundImage->color = wasRight ? rightColor : wrongColor;
}

void UIQuizAnswerItem::ActionOnAnswerItem() {
    // Set before the event, whose handler calls ShowResult on the items, and that colours only a
    // selected one.
    isSelected = true;
    OnQuizAnswerItemSelected.Raise(currentAnswer);
}

}
