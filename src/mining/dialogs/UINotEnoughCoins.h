#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Says that the coins are short, and leads to where they are earned.
class UINotEnoughCoins : public Component {
public:
    void ActionClose(bool dismissed = true);
    void ActionOpenOfferwall();
};

}
