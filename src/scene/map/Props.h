#pragma once

#include "engine/Forward.h"
#include "engine/base/Math.h"

// Each of these is a child of the given node and stands on that node's origin.
namespace scene {

// Boxes that take the taps. A mine's stands on the ground. The others begin this high above it, so that a tap on the
// mine in front of them does not reach them too.
inline const Vec3 MineTapBox{2.8f, 2, 2.8f}, ChestTapBox{2.6f, 1.8f, 1.2f}, SignTapBox{3.9f, 2, 0.6f};
inline constexpr float ChestTapLift = 0.65f, SignTapLift = 1.3f;

Node& BuildStones(Node& mine);
Node& BuildGoldHeap(Node& mine);

struct OrbParts {
    Node& root;
    // White at rest; it glows when tinted towards OrbGlow.
    Material& material;
};
inline constexpr Color OrbGlow{1.9f, 0.9f, 0.45f};
OrbParts BuildGambleOrb(Node& mine);

// A flat arrow that faces the camera and points down at the root. The inner node is the one to bob and pulse.
struct ArrowParts {
    Node& root;
    Node& arrow;
};
ArrowParts BuildPointerArrow(Node& mine);

// A clock and a time on a dark pill, over the mine. The root is the node to turn towards the camera.
struct CountdownParts {
    Node& root;
    Text& time;
};
// The pill, in the root's space.
inline const Vec3 CountdownSize{2.2f, 0.62f, 0.1f}, CountdownOffset{0.1f, -0.5f, -4.5f};
CountdownParts BuildCountdown(Node& mine);

struct ChestParts {
    Node& root;
    // Plays only when asked to.
    ParticleSystem& sparkles;
};
ChestParts BuildChest(Node& parent);

struct SignParts {
    Node& root;
    // The board's face is white, so this material's colour is the board's.
    Material& background;
    Text& mainText;
    Text& subText;
    // Two pictures for the same place on top of the board: a coin that turns, and a still one.
    Node& animatedCoin;
    Node& stillPicture;
};
inline constexpr Color SignCalm = Color::Hex(0x2f8fe0), SignBright = Color::Hex(0x35c2c9);
SignParts BuildSign(Node& parent);

}
