/*
 * Two tweens share one handle: the node overshoots to a random width and height, then Settle
 * brings it to 1 and raises OnScaleInComplete. KillTween therefore stops whichever stage is
 * running.
 */
#include "ui/widgets/UIObjectScaleInTween.h"

namespace Tallowfen::UI {

void UIObjectScaleInTween::OnEnable() {
    GetNode().scale = Vec3(0.001f);
    KillTween();
    if (startTweenAtOnEnable) ScaleTransform();
}

void UIObjectScaleInTween::ScaleTransform() {
    const float duration = Random::Range(0.1f, 0.2f);
    const float x = Random::Range(1.15f, 1.4f);
    const float y = Random::Range(1.15f, 1.4f);
    KillTween();
    scaleTweener = Tween::Scale(GetNode(), {x, y, 1}, duration)
                       .Delay(startDelay)
                       .OnComplete(Guarded(&UIObjectScaleInTween::Settle));
}

void UIObjectScaleInTween::Settle() {
    scaleTweener = Tween::Scale(GetNode(), 1, 0.3f).Ease(Ease::OutBack).OnComplete(Guarded([this] {
        OnScaleInComplete.Raise(GetNode());
    }));
}

}
