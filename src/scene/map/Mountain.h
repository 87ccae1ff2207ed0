#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/base/Math.h"

// The map's looks. Behaviour is attached by the features.
namespace scene {

inline constexpr int MineSlotCount = 51;

// Where things stand, in the map's space, which is the world's.
Vec3 MineSlotPosition(int id);
Vec3 ChestPosition();
Vec3 SignPosition();

// Gives the camera its light and its first pose: near the top, with the mine's entrance and slots 11 and 37 in view.
void PlaceCamera(Camera& camera);

// A bulb whose material can flash, and the system that gives off a gleam for each flash.
struct Bulb {
    Node* node;
    ParticleSystem* gleam;
};
inline constexpr Color BulbDim = Color::Hex(0xffd45e), BulbBright = Color::Hex(0xfffbd8);

struct LightString {
    Node* root;
    std::vector<Bulb> bulbs;
};

// Builds the ground and all that only stands on it, and gives the strings of lights.
std::vector<LightString> BuildMountain(Node& map);

}
