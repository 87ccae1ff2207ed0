#include "rewards/season/UIRaffleWinnerNameLabel.h"

#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "rewards/season/SeasonChallengeController.h"

namespace Tallowfen::UI {
namespace {

bool IsBreakOrSpace(char32_t letter) {
    return letter == U' ' || (letter >= U'\t' && letter <= U'\r') || letter == 0x85 || letter == 0xa0 ||
           letter == 0x2028 || letter == 0x2029;
}

bool DrawsNothing(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7f && letter <= 0x9f) || letter == 0x61c || letter == 0xad ||
           (letter >= 0x200b && letter <= 0x200f) || (letter >= 0x202a && letter <= 0x202e) ||
           (letter >= 0x2060 && letter <= 0x2069) || letter == 0xfeff;
}

}

std::string UIRaffleWinnerNameLabel::OneLine(std::string_view name) {
    std::u32string line;
    bool spaced = false;
    for (const char32_t letter : DecodeUtf8(name)) {
        if (IsBreakOrSpace(letter)) {
            spaced = !line.empty();
        } else if (!DrawsNothing(letter)) {
            if (spaced) line += U' ';
            line += letter;
            spaced = false;
        }
    }
    return EncodeUtf8(line);
}

std::string UIRaffleWinnerNameLabel::Framed(const std::string& name) {
    return "- " + Helpers::FirstLetterToUpper(OneLine(name)) + " -";
}

void UIRaffleWinnerNameLabel::OnEnable() {
    const std::string name = OneLine(Corvask::SeasonChallengeController::SeasonChallengeWinnerName());
    if (!name.empty()) GetNode().Get<Text>()->SetText(Framed(name));
}

}
