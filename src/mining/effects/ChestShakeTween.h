#pragma once

#include "engine/Engine.h"

namespace Corvask {

// Shakes its node at random intervals. Disabling it in the middle of a shake puts the scale back.
class ChestShakeTween : public Component {
public:
    float minWaitTime = 0, maxWaitTime = 2;
    float duration = 1;
    Vec3 strength{0.3f, 0.6f, 0.3f};
    int vibrato = 5;
    float randomness = 5;
    ParticleSystem* fx = nullptr;

    void PlayTween();

private:
    void OnEnable() override { OnTweenComplete(); }
    void OnDisable() override;
    void OnTweenComplete();

    Tween tween;
};

}
