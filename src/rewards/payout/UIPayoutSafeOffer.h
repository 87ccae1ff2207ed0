#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Offers free gold to a player who will do without the small payout and save up for the next.
class UIPayoutSafeOffer : public Component {
public:
    static inline Event<void(bool accepted)> OnPlayerChooseToStoreGoldResult;

    Text *titleText{}, *descriptionText{}, *buttonNoText{};

    void ActionAcceptGoldSafeOffer() { Choose(true); }
    void ActionRejectGoldSafeOffer() { Choose(false); }

private:
    void OnEnable() override;
    void Choose(bool accepted);
};

}
