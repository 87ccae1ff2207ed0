#pragma once

#include "engine/world/Mesh.h"

// The ground: a lake, and terraces that rise from it along z with a cliff before each. A stream falls down their
// right side. The steps follow the line on which the camera is dragged, so each is seen from the same distance.
namespace scene::terrain {

// The lake is level 0.
inline constexpr int Levels = 6;
inline constexpr float HalfWidth = 26;
// Between the valley's sides every terrace is a plane that is tilted this many degrees towards the camera.
inline constexpr float Tilt = 4.6f;
inline const float Rise = std::tan(glm::radians(Tilt));

// The z of a terrace's front edge, and that of the foot of the cliff behind it.
float Edge(int level, float x);
float Foot(int level, float x);
// The point of the ground at x and z.
Vec3 At(float x, float z);
// The x of the stream's middle.
float StreamX(float z);

// A terrace with the cliff behind it.
Mesh Terrace(int level);

}
