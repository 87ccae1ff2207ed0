/*
 * Converts points between the world, the viewport and the screen through the node's transform and
 * the view's half extent at distance 1.
 */
#include "engine/world/Camera.h"

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"

inline namespace engine {

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = Application::ScreenSize();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(FieldOfView()) / 2);
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const Vec3 seen = GetNode().InverseTransformPoint(worldPoint);
    // The absolute depth keeps a point behind the camera on its own side; its negative z tells it
    // apart. With a half extent of (2, 1), a local point (1, 0.5, 2) gives (0.625, 0.625, 2).
    return {0.5f + 0.5f * Vec2(seen) / (HalfExtent() * std::max(std::abs(seen.z), 1e-4f)), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    return GetNode().TransformPoint(Vec3((Vec2(viewportPoint) * 2.0f - 1.0f) * HalfExtent(), 1) * viewportPoint.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Application::ScreenSize(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 eye = GetNode().WorldPosition();
    // The depth of 10 cancels out when the direction is normalised.
    return {eye, glm::normalize(ViewportToWorldPoint({screenPoint / Application::ScreenSize(), 10}) - eye)};
}

}
