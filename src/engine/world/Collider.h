#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

// A box on the map that rays can hit while it is enabled.
class Collider : public Component {
public:
    // Each is one bit of a layer mask.
    enum Layers : std::uint32_t { Default = 1, Mine = 2, UI = 4, Everything = ~0u };

    Vec3 size{1}, center{0};
    Layers layer = Default;
    // What a script calls it, such as "Mine:11"; a collider without a name is no target.
    std::string targetName;

    explicit Collider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0)) : size(boxSize), center(boxCenter) {}

    // The nearest collider along the ray, or null; and all of them, nearest first.
    static Collider* Raycast(const Ray& ray, float maxDistance = 1000);
    static std::vector<Collider*> RaycastAll(const Ray& ray, float maxDistance = 1000,
                                             std::uint32_t layerMask = Everything);

private:
    void OnCreate() override;
    std::optional<float> Intersect(const Ray& ray) const;
};

}
