/*
 * Each collider enters a shared list on creation, and a raycast tests the enabled ones in the
 * wanted layers, sorted by distance.
 */
#include "engine/world/Collider.h"

#include <glm/matrix.hpp>
#include <map>

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

inline namespace engine {
namespace {

PerRun<std::vector<Handle<Collider>>> colliders;

}

void Collider::OnCreate() {
    // Handles of destroyed colliders are dropped here, so the list doesn't grow with each one ever
    // made; raycasts skip those still in it.
    std::erase_if(*colliders, [](const auto& collider) { return !collider; });
    colliders->emplace_back(this);
}

Collider* Collider::Raycast(const Ray& ray, float maxDistance) {
    const auto hits = RaycastAll(ray, maxDistance);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> Collider::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    // A multimap, so that colliders at equal distances are all kept.
    std::multimap<float, Collider*> byDistance;
    for (const auto& collider : *colliders) {
        if (!collider || !collider->IsEnabled() || !(collider->layer & layerMask)) continue;
        const auto distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) byDistance.emplace(*distance, collider.Get());
    }
    std::vector<Collider*> hits;
    for (const auto& hit : byDistance) hits.push_back(hit.second);
    return hits;
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4 world = GetNode().WorldMatrix();
    // A box scaled to nothing has no inverse matrix and can't be hit.
    if (std::abs(glm::determinant(world)) < 1e-12f) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    // The direction isn't normalised again after the change of space, so distances stay in units
    // of the world ray's direction, even for a scaled node.
    const Vec3 origin = Transformed(toLocal, ray.origin) - center, direction = toLocal * Vec4(ray.direction, 0);
    // The ray is inside the box where it is between all three pairs of its sides.
    const Vec3 a = (-size / 2.0f - origin) / direction, b = (size / 2.0f - origin) / direction;
    const Vec3 entries = glm::min(a, b), exits = glm::max(a, b);
    // Starting from 0 makes a ray that begins inside hit at 0, and one with the box behind it
    // miss. From 5 in front of a unit box, it enters at 4.5 and leaves at 5.5.
    const float entry = std::max({0.0f, entries.x, entries.y, entries.z});
    return entry <= std::min({exits.x, exits.y, exits.z}) ? std::optional(entry) : std::nullopt;
}

}
