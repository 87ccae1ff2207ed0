/*
 * Each start kills the previous endless yoyo tween first, so two loops never compete for the
 * node's scale, and disabling ends the loop before the reset.
 */
#include "ui/widgets/UIObjectIdleScaleTween.h"

namespace Tallowfen::UI {

void UIObjectIdleScaleTween::OnEnable() {
    if (resetAtOnEnable) Reset();
    StartIdleScaleTween();
}

void UIObjectIdleScaleTween::OnDisable() {
    KillTween();
    if (resetAtOnDisable) Reset();
}

void UIObjectIdleScaleTween::StartIdleScaleTween() {
    KillTween();
    idleScaleTween =
        Tween::Scale(GetNode(), scaleValue, tweenDuration).Ease(easeType).Loops(Tween::Forever, LoopType::Yoyo);
}

}
