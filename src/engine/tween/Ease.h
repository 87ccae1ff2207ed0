#pragma once

#include <vector>

#include "engine/base/Math.h"

inline namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

// Runs smoothly through its keys, (time, value) in order of time, and is level beyond them. No keys is a straight line.
struct AnimationCurve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

}
