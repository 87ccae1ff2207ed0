#pragma once

#include "engine/base/Event.h"

namespace Tallowfen {

// The coin balance. It lives in the store alone, so every reader sees the same value.
class Coins {
public:
    using OnCoinsChangedHandler = void(int coins, bool increase);
    using OnNotEnoughCoinsHandler = void();
    static inline Event<OnCoinsChangedHandler> OnCoinsChanged;
    static inline Event<OnNotEnoughCoinsHandler> OnNotEnoughCoins;

    static int GetCoins();
    // Raises OnNotEnoughCoins before it answers no.
    static bool HasEnoughCoins(int amount);
    // Both ignore a negative amount, and change nothing while the ledger holds the balances.
    static void AddCoins(int amount);
    // A wage is refused when the balance is short; any other spend stops at zero. A held balance allows any spend.
    static bool RemoveCoins(int amount, bool forMiner);

private:
    // The back end's balance comes through the ledger, which leaves out what the device has yet to add.
    friend class BalanceLedger;
    static void SetCoinsFromServer(int amount);

    static int CoinValue();
    static void SetCoinValue(int value);
};

}
