/*
 * Killing the zoom before zeroing the scale keeps a half-finished tween from growing the hidden
 * node.
 */
#include "ui/widgets/UIPopupTween.h"

void UIPopupTween::OnEnable() {
    GetNode().scale = Vec3(0);
    zoom = Tween::Scale(GetNode(), 1, 0.4f).Ease(Ease::OutBack);
}

void UIPopupTween::OnDisable() {
    zoom.Kill();
    GetNode().scale = Vec3(0);
}
