/*
 * Stores the pickaxes and picks the one that a run uses. Callers ask for the highest usable type,
 * remove one of it and turn the type into a duration factor. The standard type is the fallback
 * when no other can be used.
 */
#include "mining/economy/Pickaxe.h"

#include "core/Balancing.h"
#include "core/DebugController.h"

namespace Tallowfen {

using enum PickaxeType;

int Pickaxe::SteelPickaxe() {
    return std::max(Store::GetInt("SteelPickaxe"), 0);
}

void Pickaxe::SetSteelPickaxe(int count) {
    Store::SetInt("SteelPickaxe", std::max(count, 0));
}

int Pickaxe::TitanPickaxe() {
    return std::max(Store::GetInt("TitanPickaxe"), 0);
}

void Pickaxe::SetTitanPickaxe(int count) {
    Store::SetInt("TitanPickaxe", std::max(count, 0));
}

bool Pickaxe::DiamondPickaxe() {
    return Store::GetBool("DiamondPickaxe");
}

void Pickaxe::SetDiamondPickaxe(bool owned) {
    Store::SetBool("DiamondPickaxe", owned);
}

// Only the three stored types can be added. Standard ends in the log, and the change event is
// raised even then.
void Pickaxe::AddPickaxe(PickaxeType type, int amount) {
    switch (type) {
        case Steel: SetSteelPickaxe(SaturatingAdd(SteelPickaxe(), amount)); break;
        case Titan: SetTitanPickaxe(SaturatingAdd(TitanPickaxe(), amount)); break;
        case Diamond: SetDiamondPickaxe(amount > 0); break;
        default: DebugController::Log("Cant add pickaxe of type: " + NameOf(type));
    }
    OnPickaxeCountChanged.Raise();
}

void Pickaxe::RemovePickaxe(PickaxeType type) {
    switch (type) {
        // With none left this passes -1 to the setter, which stores 0.
        case Steel: SetSteelPickaxe(SteelPickaxe() - 1); break;
        case Titan: SetTitanPickaxe(TitanPickaxe() - 1); break;
        // Neither of these is used up, so removing one is accepted without a log entry and changes
        // nothing.
        case Standard:
        case Diamond: break;
        default: DebugController::Log("Cant remove pickaxe of type: " + NameOf(type));
    }
    OnPickaxeCountChanged.Raise();
}

bool Pickaxe::CanUsePickaxe(PickaxeType type) {
    if (type == Diamond) return DiamondPickaxe();
    // Standard answers false here; GetHighestPickaxeType returns it without asking.
    return (type == Steel || type == Titan) && GetPickaxeAmount(type) > 0;
}

PickaxeType Pickaxe::GetHighestPickaxeType() {
    // The order is the ranking: the first usable type wins, so a diamond pickaxe keeps the counted
    // ones from being spent.
    for (const PickaxeType type : {Diamond, Titan, Steel}) {
        if (CanUsePickaxe(type)) return type;
    }
    return Standard;
}

float Pickaxe::GetPickaxeSpeedUp(PickaxeType type) {
    switch (type) {
        // The balancing value is the share of time saved: 0.25 gives a factor of 0.75, so a run of
        // 600 seconds takes 450.
        case Steel: return 1 - Balancing::Instance->SpeedUpSteelPickaxe;
        case Titan: return 1 - Balancing::Instance->SpeedUpTitanPickaxe;
        case Diamond: return 1 - Balancing::Instance->SpeedUpDiamondPickaxe;
        default: return 1;
    }
}

int Pickaxe::GetPickaxeAmount(PickaxeType type) {
    switch (type) {
        case Steel: return SteelPickaxe();
        case Titan: return TitanPickaxe();
        default: return 1;
    }
}

}
