#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

class Mine;

// The orb of a gamble mine. It glows during its own game, faster with every hit.
class GambleOrb : public Component {
public:
    Material* mineMaterial = nullptr;
    Mine* mine = nullptr;
    Color toColor;

private:
    void OnEnable() override;
    void OnDisable() override { ResetColor(); }
    void HandleOnGameStarted(Vec3 position, int mineId);
    void HandleOnHitMine(int hitCount);
    void ResetColor();

    Tween glowTween;
    bool mineActive = false;
};

}
