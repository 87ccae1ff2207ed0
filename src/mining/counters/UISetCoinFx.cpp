/*
 * Hides the effect on enabling, then logs each coin change and restarts the effect on those
 * flagged as an increase.
 */
#include "mining/counters/UISetCoinFx.h"

#include "core/DebugController.h"
#include "mining/economy/Coins.h"

namespace Tallowfen::UI {

void UISetCoinFx::OnEnable() {
    ListenWhileEnabled(Coins::OnCoinsChanged, &UISetCoinFx::SetCoins);
    coinFx->SetActive(false);
}

void UISetCoinFx::SetCoins(int coins, bool increase) {
    DebugController::Log(fmt::format(" #### UISetCoinFx.SetCoins({}, {})", coins, BoolText(increase)));
    if (increase) coinFx->Restart();
}

}
