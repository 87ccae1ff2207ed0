#pragma once

#include "engine/base/Event.h"
#include "mining/economy/PickaxeType.h"

namespace Tallowfen {

// The pickaxes in the store. Steel and titan ones are counted and used up, a diamond one is owned for good, and the
// standard one is always there.
class Pickaxe {
public:
    using OnPickaxeCountChangedHandler = void();
    static inline Event<OnPickaxeCountChangedHandler> OnPickaxeCountChanged;

    // The counts stop at zero.
    static int SteelPickaxe();
    static void SetSteelPickaxe(int count);
    static int TitanPickaxe();
    static void SetTitanPickaxe(int count);
    static bool DiamondPickaxe();
    static void SetDiamondPickaxe(bool owned);

    // An amount of 0 or less takes the diamond pickaxe away.
    static void AddPickaxe(PickaxeType type, int amount);
    static void RemovePickaxe(PickaxeType type);
    static bool CanUsePickaxe(PickaxeType type);
    static PickaxeType GetHighestPickaxeType();
    // The factor on a run's duration.
    static float GetPickaxeSpeedUp(PickaxeType type);
    // 1 for a type that is not counted.
    static int GetPickaxeAmount(PickaxeType type);
};

}
