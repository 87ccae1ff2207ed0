/*
 * Rebuilds the entries each time the shop is enabled, and shows the tutorial arrow only at one
 * tutorial step. ListedProducts gathers the items in order of precedence and checks the special
 * offer and the regular items against what is already listed, so the order of its blocks decides
 * which variant of a pack appears.
 */
#include "mining/shop/UIShop.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "mining/shop/PickaxePack.h"
#include "mining/shop/UIShopEntry.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialArrow.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIShop::OnEnable() {
    Helpers::ClearSlot(*shopContent);
    for (const Product& item : ListedProducts()) CreateShopEntry(item);

    const int step = TutorialController::Instance->CurrentTutorialStep();
    if (tutorialArrowShop)
        UITutorialArrow::ShowIn(*tutorialArrowShop, step == TutorialController::TutorialStepShopIntro_Skipped);
}

std::vector<Product> UIShop::ListedProducts() {
    const IABController& shop = *IABController::Instance;
    const auto items = shop.GetProducts();
    std::vector<Product> list;
    const auto isCovered = [&](const Product& item) {
        // A sale id starts with its regular id, so a listed brackwend.pickaxe.steel.sale covers
        // brackwend.pickaxe.steel. An item also covers itself, which prevents duplicates.
        return std::ranges::any_of(list, [&](const Product& listed) { return listed.id.starts_with(item.id); });
    };

    if (shop.IsSaleAvailable()) {
        for (const Product& item : items)
            if (item.availableToPurchase && std::ranges::count(Balancing::Instance->ActiveSales, item.id) > 0)
                list.push_back(item);
    }
    const auto* specialOffers = Corvask::SpecialOfferController::Instance;
    if (specialOffers && specialOffers->IsSpecialOfferActive()) {
        const auto item = shop.GetProduct(specialOffers->GetActiveSpecialOffer()->ProductId);
        // An offer whose id is not in the catalogue adds nothing, and neither does one that the
        // sale has already listed.
        if (item && !isCovered(*item)) list.push_back(*item);
    }
    for (const Product& item : items)
        if (item.availableToPurchase && !item.id.ends_with(SaleSuffix) && !isCovered(item)) list.push_back(item);
    return list;
}

void UIShop::CreateShopEntry(const Product& item) {
    shopContent->Instantiate(shopEntryPrefab, item.id).Get<UIShopEntry>()->Init(item);
}

void UIShop::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
