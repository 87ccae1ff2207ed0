#pragma once

#include "engine/world/Mesh.h"

// The meshes of what only stands about. Each stands on the origin and shows its front to -z.
namespace scene::scenery {

Mesh Pine(int seed);
Mesh Bush(int seed);
Mesh Boulder(int seed);
Mesh Crystals(int seed);
Mesh Tuft(int seed);
Mesh Flowers(int seed);
Mesh Toadstool();
Mesh Barrel();
Mesh Crate();
// Along x, loaded with gold.
Mesh Cart();
Mesh Hut();
Mesh MineEntrance();
// A small, boarded-up way into a cliff.
Mesh Adit();
// The lantern hangs at LanternPoint; its glass is not part of the mesh.
Mesh LampPost();
inline const Vec3 LanternPoint{0.55f, 1.95f, 0};

// These run through points of the map.
Mesh Track(const std::vector<Vec3>& points);
Mesh Fence(const std::vector<Vec3>& points);
Mesh Ladder(Vec3 foot, Vec3 top);

}
