/*
 * Keeps the coin balance in the store and raises OnCoinsChanged after each change, which the
 * counters and effects follow. Until a balance is stored, reading gives the configured starting
 * coins.
 */
#include "mining/economy/Coins.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"

namespace Tallowfen {

int Coins::GetCoins() {
    return CoinValue();
}

bool Coins::HasEnoughCoins(int amount) {
    if (CoinValue() >= amount) return true;
    // Asking is not silent: a shortfall raises the event.
    OnNotEnoughCoins.Raise();
    return false;
}

void Coins::AddCoins(int amount) {
    if (amount < 0) return;
    SetCoinValue(SaturatingAdd(CoinValue(), amount));
    OnCoinsChanged.Raise(CoinValue(), amount > 0);
    AudioLocator::GetAudio()->PlaySound(SoundId::PayCoins);
}

bool Coins::RemoveCoins(int amount, bool forMiner) {
    if (amount < 0) return false;
    // The balance is asked first, so a shortfall is announced for either kind. With 30 coins and a
    // price of 50, a miner is refused and the 30 stay; otherwise the balance drops to 0 and the
    // call succeeds.
    if (!HasEnoughCoins(amount) && forMiner) return false;
    SetCoinValue(std::max(SaturatingSubtract(CoinValue(), amount), 0));
    OnCoinsChanged.Raise(CoinValue(), false);
    return true;
}

void Coins::SetCoinsFromServer(int amount) {
    SetCoinValue(amount);
    // Never flagged as an increase, even if the balance grew, so counters do not punch.
    OnCoinsChanged.Raise(CoinValue(), false);
}

int Coins::CoinValue() {
    return Store::GetInt("Coins", Balancing::Instance->GetStartCoins());
}

void Coins::SetCoinValue(int value) {
    Store::SetInt("Coins", value);
}

}
