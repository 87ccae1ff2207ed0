/*
 * Moves a shimmer value on the image's material from minValue to maxValue, sets it back, and waits
 * a random time before the next sweep. AnimateGradient and OnCompleteTween keep this going by
 * scheduling each other. OnDisable has to stop both halves, the pending call and the running
 * tween, or the loop would go on.
 */
#include "ui/widgets/UIImageGradientAnim.h"

#include "engine/ui/Image.h"
#include "ui/widgets/UIObjectScaleInTween.h"

namespace Tallowfen::UI {

void UIImageGradientAnim::OnEnable() {
    const auto* image = GetNode().Get<Image>();
    gradientMaterial = image ? image->material : nullptr;
    // Without a material nothing is subscribed or started, and the later methods can rely on that.
    if (!gradientMaterial) return;
    ListenWhileEnabled(UIObjectScaleInTween::OnScaleInComplete, &UIImageGradientAnim::HandleOnScaleInComplete);
    if (isStartAtOnEnable) AnimateGradient();
}

void UIImageGradientAnim::OnDisable() {
    CancelInvoke();
    if (gradientMaterial) Tween::KillAll(*gradientMaterial);
}

void UIImageGradientAnim::AnimateGradient() {
    if (!gradientMaterial) return;
    gradientMaterial->SetFloat(Image::ShimmerProperty, minValue);
    Tween::MaterialFloat(*gradientMaterial, Image::ShimmerProperty, maxValue, duration)
        .OnComplete(Guarded(&UIImageGradientAnim::OnCompleteTween));
}

void UIImageGradientAnim::OnCompleteTween() {
    gradientMaterial->SetFloat(Image::ShimmerProperty, minValue);
    Invoke(&UIImageGradientAnim::AnimateGradient, Random::Range(minTime, maxTime));
}

// The event reports whichever node has popped in, so others than the direct parent are ignored.
void UIImageGradientAnim::HandleOnScaleInComplete(Node& poppedIn) {
    if (&poppedIn == GetNode().Parent()) AnimateGradient();
}

}
