#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The coins of the gamble game, as last announced while this was enabled.
class UIGambleShowPreCoins : public Component {
public:
    Text* coins = nullptr;

private:
    void OnEnable() override;
};

}
