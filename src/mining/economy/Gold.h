#pragma once

#include "engine/base/Event.h"

namespace Tallowfen {

// The gold balance. It lives in the store alone, so every reader sees the same value.
class Gold {
public:
    using OnGoldChangedHandler = void(int gold, int delta, bool increase);
    using OnNotEnoughGoldHandler = void();
    static inline Event<OnGoldChangedHandler> OnGoldChanged;
    static inline Event<OnNotEnoughGoldHandler> OnNotEnoughGold;

    static int GetGold();
    // Raises OnNotEnoughGold before it answers no.
    static bool HasEnoughGold(int amount);
    // Both ignore a negative amount, and gold is never spent in part. While the ledger holds the balances they change
    // nothing, and a spend is allowed.
    static void AddGold(int amount);
    static bool RemoveGold(int amount);

private:
    // The back end's balance comes through the ledger, which leaves out what the device has yet to add. It is never
    // announced as an increase; the delta is the new balance.
    friend class BalanceLedger;
    static void SetGoldFromServer(int amount);

    static int GoldValue();
    static void SetGoldValue(int value);
};

}
