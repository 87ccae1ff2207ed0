#include "engine/tween/Ease.h"

#include <array>
#include <numbers>

inline namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBounce(float t) {
    // Parabolas of falling height, each given by where it ends, where it peaks and how high.
    constexpr std::array<std::array<float, 3>, 4> Hops{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};
    const float x = (1 - t) * 2.75f;
    for (const auto [end, peak, height] : Hops)
        if (x <= end) return height - (x - peak) * (x - peak);
    return 0;
}

// The "in" form of each family, in the order of the enumeration. The other two forms follow from it.
constexpr std::array<float (*)(float), 9> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    InBounce,
};

}

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return time;
    const auto next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

}
