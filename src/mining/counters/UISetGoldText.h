/*
 * Declares the counter whose text follows the gold balance.
 */
#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The gold counter.
class UISetGoldText : public Component {
public:
    Text* goldText = nullptr;

private:
    void OnEnable() override;
    void SetGold(int gold, int delta, bool increase);
};

}
