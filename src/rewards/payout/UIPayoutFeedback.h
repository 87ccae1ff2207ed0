#pragma once

#include "engine/Engine.h"
#include "rewards/payout/PayoutData.h"

namespace Tallowfen::UI {

// Tells the player what the back end said to a payout request.
class UIPayoutFeedback : public Component {
public:
    Text *descriptionText{}, *payoutTypeText{}, *payoutValueText{};
    Image* payoutTypeImage = nullptr;

    void InitFeedback(PayoutData option, bool success);
    void ActionClose();
};

}
