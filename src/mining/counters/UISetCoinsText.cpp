/*
 * Writes the balance on enabling and on each coin change, and punches the text when the change is
 * flagged as an increase.
 */
#include "mining/counters/UISetCoinsText.h"

#include "engine/ui/Text.h"
#include "mining/counters/PunchCounter.h"
#include "mining/economy/Coins.h"

namespace Tallowfen::UI {

void UISetCoinsText::OnEnable() {
    ListenWhileEnabled(Coins::OnCoinsChanged, &UISetCoinsText::SetCoins);
    // False, so that the first fill does not punch.
    SetCoins(Coins::GetCoins(), false);
}

void UISetCoinsText::SetCoins(int coins, bool increase) {
    Log::Info(fmt::format("### UISetCoinsText - SetCoins: {}", coins));
    coinsText->SetText(std::to_string(coins));
    if (increase) PunchCounter(coinsText->GetNode());
}

}
