/*
 * Builds the special offer dialog around an ordinary shop entry, with a countdown beneath it, and
 * wires both to UISpecialOffer.
 */
#include "mining/shop/UIShopEntry.h"
#include "rewards/specialoffer/UISpecialOffer.h"
#include "scene/kit/Kit.h"
#include "scene/mining/ShopScreens.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using Corvask::UI::UISpecialOffer;

Node& BuildSpecialOfferDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas, {.title = "SpecialOffer.Title", .picture = "foreman/wink", .celebrates = true, .width = 504});
    auto& offer = dialog.root.Add<UISpecialOffer>();
    offer.descriptionText = &dialog.text;
    // The scale applies to the inner node only, so the column still counts the full 136 of the
    // box.
    Node& item = kit::Box(dialog.content, 0, 136).AddChild("Item").Scaled(0.89f);
    BuildShopEntry(item);
    // The entry can be looked up only after BuildShopEntry has filled the node.
    offer.shopEntry = item.Get<Tallowfen::UI::UIShopEntry>();
    offer.timerText = &kit::Counter(dialog.content, "clock", 220).value;
    dialog.AddButton("SpecialOffer.ToShop", BIND(offer, UISpecialOffer::ActionToShop));
    dialog.AddClose(BIND(offer, UISpecialOffer::ActionClose));
    return dialog.root;
}

}
