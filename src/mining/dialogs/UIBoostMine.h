#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Asks before a running mine is boosted. In the tutorial it takes no no.
class UIBoostMine : public Component {
public:
    // Ticked, it means "don't ask again".
    Toggle* askAgainToggle = nullptr;
    Button* boostButton = nullptr;
    Button* closeButton = nullptr;

    void ActionBoost();
    void ActionClose();

private:
    void OnCreate() override;
    void OnEnable() override;
};

}
