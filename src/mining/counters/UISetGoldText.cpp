/*
 * Writes the balance on enabling and on each gold change, and punches the text when the change is
 * flagged as an increase.
 */
#include "mining/counters/UISetGoldText.h"

#include "engine/ui/Text.h"
#include "mining/counters/PunchCounter.h"
#include "mining/economy/Gold.h"

namespace Tallowfen::UI {

void UISetGoldText::OnEnable() {
    ListenWhileEnabled(Gold::OnGoldChanged, &UISetGoldText::SetGold);
    // No delta and no increase, so the first fill does not punch.
    SetGold(Gold::GetGold(), 0, false);
}

void UISetGoldText::SetGold(int gold, int, bool increase) {
    Log::Info(fmt::format("### UISetGoldText - SetGold: {}", gold));
    goldText->SetText(std::to_string(gold));
    if (increase) PunchCounter(goldText->GetNode());
}

}
