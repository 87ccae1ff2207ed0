#pragma once

#include "engine/Engine.h"
#include "mining/shop/Product.h"

namespace Tallowfen::UI {

// One item of the shop. A sale item shows its own price beside the regular one, struck through.
class UIShopEntry : public Component {
public:
    Image* imageIcon = nullptr;
    Text* textItemName = nullptr;
    Text* textItemDesc = nullptr;
    Text* textItemPrice = nullptr;
    Node* goSale = nullptr;
    Node* strokeImage = nullptr;
    Text* salePriceText = nullptr;

    void Init(const Product& item);
    void ActionPurchase();

private:
    Product product;
};

}
