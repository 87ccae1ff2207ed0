#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleSystem.h"
#include "scene/kit/Style.h"

namespace kit {

// These go on for as long as they are shown. None takes room in a row or a column; they lie around their parent's
// middle, so add them before what they should lie behind.
Image& Glow(Node& parent, float size, Color tint = color::Gold);
Image& Rays(Node& parent, float size, Color tint = color::Gold);
ParticleSystem& Sparkles(Node& parent, float width, float height);

// These play once each time they are shown.
ParticleSystem& SparkleBurst(Node& parent, float radius = 70, Color tint = color::Gold);
ParticleSystem& Confetti(Node& parent);

// Turns a node about its z axis for as long as it is shown; positive is clockwise.
void Spin(Node& node, float degreesPerSecond);
// Lets a node breathe, to draw the eye.
void Pulse(Node& node, float scale = 1.05f);
// Sweeps a gleam across an image every few seconds.
void Shimmer(Image& image);

}
