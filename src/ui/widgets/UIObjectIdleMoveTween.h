#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Lets its node float up and down once it has popped in, always from where it first stood.
class UIObjectIdleMoveTween : public Component {
public:
    float tweenDuration = 1;
    // 1 floats up first, -1 down.
    int tweenStartDirection = 1;
    float yTweenOffset = 10;
    float delay = 0;

    void StartIdleMoveTween();
    void Reset();
    void KillTween() { idleMoveTween.Kill(); }

private:
    void OnEnable() override;
    void OnDisable() override { KillTween(); }
    void HandleOnScaleInComplete(Node& poppedIn);
    void FloatEndlessly();

    Tween idleMoveTween;
    Vec3 spawnPosition{0};
    bool isInit = false;
};

}
