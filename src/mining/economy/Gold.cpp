/*
 * Keeps the gold balance in the store and raises OnGoldChanged after each write. A spend is
 * checked through HasEnoughGold, so a refusal raises its event there and leaves the balance as it
 * was.
 */
#include "mining/economy/Gold.h"

#include "engine/base/Math.h"
#include "engine/data/Store.h"

namespace Tallowfen {

int Gold::GetGold() {
    return GoldValue();
}

bool Gold::HasEnoughGold(int amount) {
    if (GoldValue() >= amount) return true;
    OnNotEnoughGold.Raise();
    return false;
}

void Gold::AddGold(int amount) {
    if (amount < 0) return;
    SetGoldValue(SaturatingAdd(GoldValue(), amount));
    OnGoldChanged.Raise(GoldValue(), amount, true);
}

bool Gold::RemoveGold(int amount) {
    if (amount < 0) return false;
    if (!HasEnoughGold(amount)) return false;
    SetGoldValue(GoldValue() - amount);
    // The delta is the size of the spend and the flag gives its direction: 30 spent out of 100
    // raises (70, 30, false).
    OnGoldChanged.Raise(GoldValue(), amount, false);
    return true;
}

void Gold::SetGoldFromServer(int amount) {
    SetGoldValue(amount);
    OnGoldChanged.Raise(GoldValue(), amount, false);
}

int Gold::GoldValue() {
    return Store::GetInt("Gold");
}

void Gold::SetGoldValue(int value) {
    Store::SetInt("Gold", value);
}

}
