/*
 * Ties product ids to pickaxe packs. Id builds the id from a pack's name, OfItem goes back from an
 * exact id, and NamedIn needs only the name inside it.
 */
#include "mining/shop/PickaxePack.h"

namespace Tallowfen {

std::string PickaxePack::Id() const {
    return fmt::format("brackwend.pickaxe.{}", name);
}

std::optional<PickaxePack> PickaxePack::OfItem(std::string_view productId) {
    if (productId.ends_with(SaleSuffix)) productId.remove_suffix(SaleSuffix.size());
    for (const PickaxePack& pack : PickaxePacks)
        if (pack.Id() == productId) return pack;
    return std::nullopt;
}

PickaxePack PickaxePack::NamedIn(std::string_view productId) {
    // In brackwend.pickaxe.steel.sale the piece at index 2 is steel, so sale ids need no special
    // case.
    const auto pieces = Split(productId, '.');
    for (const PickaxePack& pack : PickaxePacks)
        if (pieces.size() > 2 && pieces[2] == pack.name) return pack;
    return {};
}

Sprite PickaxeSprite(PickaxeType type) {
    return Sprite::Load("Pickaxe/" + NameOf(type));
}

}
