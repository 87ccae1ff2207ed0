/*
 * Shows one product in a shop row and passes its id to IABController::ApplyItem on purchase. Init
 * must run first, as the default product has an empty id, for which nothing is granted.
 */
#include "mining/shop/UIShopEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/shop/PickaxePack.h"

namespace Tallowfen::UI {

void UIShopEntry::Init(const Product& item) {
    product = item;
    if (auto* button = GetNode().GetInChildren<Button>()) button->rowKey = item.id;

    const bool isSale = item.id.ends_with(SaleSuffix);
    // Taking the suffix off finds the regular item, whose price stands beside the sale price. If
    // there is none, that text stays empty.
    const auto regular = isSale ? IABController::Instance->GetProduct(Replace(item.id, SaleSuffix, "")) : item;
    goSale->SetActive(isSale);
    strokeImage->SetActive(isSale);
    salePriceText->SetText(isSale ? item.localizedPriceString : "");

    textItemName->SetTerm(item.id);
    textItemDesc->SetTerm(item.id + ".desc");
    textItemPrice->SetText(regular ? regular->localizedPriceString : "");
    imageIcon->sprite = PickaxeSprite(PickaxePack::NamedIn(item.id).type);
}

void UIShopEntry::ActionPurchase() {
    IABController::Instance->ApplyItem(product.id);
}

}
