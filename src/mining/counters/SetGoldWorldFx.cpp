/*
 * Hides the effect on enabling and restarts it on gold changes flagged as an increase.
 */
#include "mining/counters/SetGoldWorldFx.h"

#include "mining/economy/Gold.h"

namespace Tallowfen::UI {

void SetGoldWorldFx::OnEnable() {
    ListenWhileEnabled(Gold::OnGoldChanged, &SetGoldWorldFx::SetGold);
    goldFx->SetActive(false);
}

void SetGoldWorldFx::SetGold(int, int, bool increase) {
    if (increase) goldFx->Restart();
}

}
