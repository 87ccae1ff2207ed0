#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Replays an effect whenever the gold balance grows.
class SetGoldWorldFx : public Component {
public:
    Node* goldFx = nullptr;

private:
    void OnEnable() override;
    void SetGold(int gold, int delta, bool increase);
};

}
