#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Pulses its node for as long as it is enabled.
class UIObjectIdleScaleTween : public Component {
public:
    Ease easeType = Ease::Linear;
    // Of one half of the pulse.
    float tweenDuration = 0.3f;
    float scaleValue = 1.05f;
    bool resetAtOnEnable = true;
    bool resetAtOnDisable = true;

    void StartIdleScaleTween();
    void Reset() { GetNode().scale = Vec3(1); }
    void KillTween() { idleScaleTween.Kill(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween idleScaleTween;
};

}
