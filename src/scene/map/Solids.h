#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/world/MeshRenderer.h"

// What the map's models are made of, beside the engine's own solids.
namespace scene {

namespace paint {
inline constexpr Color Timber = Color::Hex(0xb5773c), DarkTimber = Color::Hex(0x80502a);
inline constexpr Color Iron = Color::Hex(0x5f6f82), Steel = Color::Hex(0xd5e0ea);
inline constexpr Color Stone = Color::Hex(0x909bb4), Cliff = Color::Hex(0xe0ab72), Soil = Color::Hex(0xdcae6c);
// Brighter than white can show, so that gold shines on its shaded side too.
inline constexpr Color Gold{1.25f, 0.9f, 0.16f};
}

// A fixed pattern of values from -1 to 1. The map looks the same at every start, and draws nothing from the game's
// source of chance.
float Noise(int a, int b = 0);

// A rod between two points, open at its ends. An end without a radius is a point.
Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color);
// An uneven lump around the origin, of about that radius, without an underside. Each seed gives another.
Mesh Lump(float radius, Color color, int seed);
// Eight faces around the origin.
Mesh Gem(Vec3 radii, Color color);
// A soft dark spot on the ground.
Mesh Shadow(float radius, float strength = 0.5f);
// The way to the sun, and the shadow that it makes a mesh throw on the ground, which slopes by `rise` along z.
inline const Vec3 TowardsSun{-0.6f, 0.72f, -0.35f};
Mesh CastShadow(const Mesh& mesh, float rise);
// An upright rectangle that is seen from the -z side.
Mesh Plate(float width, float height, Color color);

// Adds a child that shows a mesh.
MeshRenderer& AddModel(Node& parent, std::string name, std::shared_ptr<const Mesh> mesh);
MeshRenderer& AddModel(Node& parent, std::string name, Mesh mesh);

// The one copy of what a function makes, for the models that stand on every mine.
template <Mesh (*Make)()>
std::shared_ptr<const Mesh> Shared() {
    static const auto mesh = std::make_shared<const Mesh>(Make());
    return mesh;
}

}
