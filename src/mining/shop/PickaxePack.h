#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "mining/economy/PickaxeType.h"
#include "mining/shop/IABController.h"

namespace Tallowfen {

// A sale item's id is its regular item's followed by this.
inline constexpr std::string_view SaleSuffix = ".sale";

// What a shop item and its sale item grant.
struct PickaxePack {
    std::string_view name;
    PickaxeType type = PickaxeType::Standard;
    int amount = 0;

    std::string Id() const;
    // The pack of exactly that item.
    static std::optional<PickaxePack> OfItem(std::string_view productId);
    // The pack that an id's third piece names, whether or not there is such an item; else an empty standard one.
    static PickaxePack NamedIn(std::string_view productId);
};

inline constexpr PickaxePack PickaxePacks[] = {
    {"steel", PickaxeType::Steel, IABController::PickaxeSteelPurchaseAdded},
    {"titan", PickaxeType::Titan, IABController::PickaxeTitanPurchaseAdded},
    {"diamond", PickaxeType::Diamond, IABController::PickaxeDiamondPurchaseAdded},
};

Sprite PickaxeSprite(PickaxeType type);

}
