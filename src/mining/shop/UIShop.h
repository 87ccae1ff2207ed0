#pragma once

#include <vector>

#include "engine/Engine.h"
#include "mining/shop/Product.h"

namespace Tallowfen::UI {

// The list of pickaxe packs, built anew whenever the shop opens: sale items, the special offer, then the regular
// items that neither stands in for.
class UIShop : public Component {
public:
    Node* shopContent = nullptr;
    Template shopEntryPrefab;
    Node* tutorialArrowShop = nullptr;

    void ActionClose();

private:
    void OnEnable() override;
    static std::vector<Product> ListedProducts();
    void CreateShopEntry(const Product& item);
};

}
