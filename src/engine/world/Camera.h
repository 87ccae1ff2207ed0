#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

// The sun, the sky's light from above and the ground's from below, and the haze of distance.
struct Lighting {
    Vec3 towardsSun{-0.45f, 0.8f, -0.4f};
    Color sun{0.55f, 0.5f, 0.4f}, sky{0.6f, 0.62f, 0.68f}, ground{0.42f, 0.38f, 0.36f};
    Color haze{0.75f, 0.87f, 0.97f};
    float hazeStart = 60, hazeEnd = 200;
};

// A perspective camera that looks along its node's z axis. Viewport points run from (0, 0) at the bottom left to
// (1, 1), with the distance in front of the camera as z.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 50;
    // A camera with a leader shares the leader's field of view and draws nothing itself. Any other draws the map
    // while it is enabled.
    const Camera* leader = nullptr;
    float nearPlane = 0.5f, farPlane = 250;
    Color background{0.55f, 0.78f, 0.96f};
    Lighting lighting;

    float FieldOfView() const { return leader ? leader->FieldOfView() : fieldOfView; }
    // Half the view's width and height at a distance of 1.
    Vec2 HalfExtent() const;

    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
};

}
