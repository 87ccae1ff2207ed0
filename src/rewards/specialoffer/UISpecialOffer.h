#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {
class UIShopEntry;
}

namespace Corvask {
class SpecialOffer;
}

namespace Corvask::UI {

// Presents the sale item with its countdown, and closes when there is nothing to sell.
class UISpecialOffer : public Component {
public:
    Text *descriptionText{}, *timerText{};
    Tallowfen::UI::UIShopEntry* shopEntry = nullptr;

    void Init();
    void ActionClose();
    void ActionToShop();

private:
    void OnEnable() override;
    void UpdateTimer();
    void HandleOnSpecialOfferStateChanged(const SpecialOffer* specialOffer, bool isActive);

    const SpecialOffer* activeSpecialOffer = nullptr;
};

}
