/*
 * Reads the stored winner's name only when the label is enabled, so a name that arrives while it
 * is showing appears at the next enabling.
 */
#include "rewards/season/UIRaffleWinnerNameLabel.h"

#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "rewards/season/SeasonChallengeController.h"

namespace Tallowfen::UI {

std::string UIRaffleWinnerNameLabel::Framed(const std::string& name) {
    return "- " + Helpers::FirstLetterToUpper(name) + " -";
}

void UIRaffleWinnerNameLabel::OnEnable() {
    const std::string name = Corvask::SeasonChallengeController::SeasonChallengeWinnerName();
    if (!name.empty()) GetNode().Get<Text>()->SetText(Framed(name));
}

}
