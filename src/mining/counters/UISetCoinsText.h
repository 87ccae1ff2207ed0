/*
 * Declares the counter whose text follows the coin balance.
 */
#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The coin counter.
class UISetCoinsText : public Component {
public:
    Text* coinsText = nullptr;

private:
    void OnEnable() override;
    void SetCoins(int coins, bool increase);
};

}
