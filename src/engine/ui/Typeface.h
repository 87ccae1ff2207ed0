#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

inline namespace engine {

struct GlyphImage {
    Bitmap bitmap;
    // The bitmap's top-left corner from the pen on the baseline, in pixels, y up.
    Vec2 offset{0};
};

// The fonts. A letter that the heading font lacks comes from the bold body font.
class Typeface {
public:
    // As a share of the font's size, so that a layout is the same on every screen.
    static float Advance(Font font, char32_t letter);
    // White, and grown by `outline` pixels all round.
    static GlyphImage Rasterise(Font font, char32_t letter, int pixelSize, float outline);
};

}
