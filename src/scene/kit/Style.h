#pragma once

#include "engine/ui/Text.h"

namespace kit {

namespace color {
// For text on parchment.
inline constexpr Color Ink = Color::Hex(0x4a2a14), FadedInk = Color::Hex(0x86643f);
inline constexpr Color Green = Color::Hex(0x35861b), Red = Color::Hex(0xc92f26), Blue = Color::Hex(0x1f6cb8);
// For text on wood, on buttons and over the map.
inline constexpr Color Cream = Color::Hex(0xfff6dc), Gold = Color::Hex(0xffd94a), Lime = Color::Hex(0xa6ec5a);
inline constexpr Color Outline = Color::Hex(0x3d2314);
}

// What a button is for: green goes on, red closes, gold rewards, blue is the lesser choice, wood is furniture.
enum class Tone { Go, Close, Gold, Plain, Wood, Off };

// All of these wrap, and shrink until they fit their rectangle.
TextStyle BodyStyle(float size = 22, Color tint = color::Ink);
TextStyle HeadingStyle(float size = 28, Color tint = color::Ink);
// Light letters with a dark edge, legible on anything.
TextStyle OutlinedStyle(float size = 28, Color tint = Color::White());
TextStyle LeftAligned(TextStyle style);
TextStyle RightAligned(TextStyle style);

}
