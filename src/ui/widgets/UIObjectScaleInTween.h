#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Pops its node in from nothing. Every enabling shrinks the node, also when the pop-in is left to a caller.
class UIObjectScaleInTween : public Component {
public:
    using OnScaleInCompleteHandler = void(Node& poppedIn);
    static inline Event<OnScaleInCompleteHandler> OnScaleInComplete;

    bool startTweenAtOnEnable = false;
    float startDelay = 0;

    void ScaleTransform();
    void KillTween() { scaleTweener.Kill(); }

private:
    void OnEnable() override;
    void Settle();

    Tween scaleTweener;
};

}
