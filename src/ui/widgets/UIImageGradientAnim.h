#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Sweeps a gleam across the image on its node every few seconds, and when its parent has popped in. An image without
// a material does not gleam.
class UIImageGradientAnim : public Component {
public:
    float minTime = 5, maxTime = 7;
    float duration = 0.5f;
    bool isStartAtOnEnable = true;
    float minValue = -1, maxValue = 1;

    void AnimateGradient();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCompleteTween();
    void HandleOnScaleInComplete(Node& poppedIn);

    std::shared_ptr<Material> gradientMaterial;
};

}
