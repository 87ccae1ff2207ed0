#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

inline namespace engine {

struct GlyphImage {
    Bitmap bitmap;
    // The bitmap's top-left corner from the pen on the baseline, in pixels, y up.
    Vec2 offset{0};
};

// A glyph of a face, which is one font file.
struct GlyphId {
    std::uint8_t face = 0;
    std::uint32_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

// One glyph of a shaped run. Lengths are shares of the font's size, so that a layout is the same on every screen.
struct ShapedGlyph {
    GlyphId id;
    // The run's first letter that the glyph belongs to. The glyphs of one cluster are never parted.
    std::uint32_t cluster = 0;
    float advance = 0;
    // From the pen, y up.
    Vec2 offset{0};
};

// The fonts. A letter that a font lacks comes from the first of the fallbacks that has it: the bold body font, then
// fonts for other scripts in the weight of the text, symbols and emoji, and last Chinese, Japanese and Korean.
class Typeface {
public:
    // The face that draws each letter in this font: the first that has it, the font's own when none has it. A mark
    // or a joiner keeps to the face of the letter before it where that face has it too.
    static std::vector<std::uint8_t> FacesFor(Font font, std::u32string_view letters);
    // Marks, joiners and variation selectors, which belong to the letter before them.
    static bool Clings(char32_t letter);
    // The glyphs of letters that one face draws in one direction, in the order of the letters (not the order on the
    // screen). Runs that were shaped before come from a cache.
    static std::vector<ShapedGlyph> Shape(std::uint8_t face, std::u32string_view letters, bool rightToLeft);
    // What the caches of shaped runs and of the faces chosen for letters hold, which is bounded.
    static std::size_t CachedBytes();
    // Whether the face draws coloured pictures, which the text's colour does not tint.
    static bool IsColor(std::uint8_t face);
    // White, and grown by `outline` pixels all round; a coloured glyph is in its colours unless it has an outline,
    // which is its shape in white.
    static GlyphImage Rasterise(GlyphId glyph, int pixelSize, float outline);
};

}
