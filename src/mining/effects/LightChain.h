#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Corvask {

class ColorFlash;

// Runs a flash along a row of lights, again and again, from the first light whenever it is enabled.
class LightChain : public Component {
public:
    std::vector<ColorFlash*> lights;
    // Of one pass along all lights.
    float duration = 2;

private:
    void OnEnable() override { StartRoutine(Animate()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate();
};

}
