#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Typeface.h"

inline namespace engine {

// A text shaped, broken into lines and shrunk to fit some room. A room of 0 in a direction is no limit. Each line's
// glyphs are in the order they are seen, left to right, also where a script reads right to left.
struct TextLayout {
    struct Letter {
        // The first letter of the glyph's cluster.
        char32_t code = 0;
        GlyphId glyph;
        // As shares of the font's size.
        float advance = 0;
        Vec2 offset{0};
        std::optional<Color> color;
        // Odd where the glyph reads right to left; more than 1 where it is embedded in such a run.
        std::uint8_t level = 0;
        bool rightToLeftParagraph = false;
        // Only here may a line break inside a word.
        bool startsCluster = true;
        // The last glyph of a cluster after which a line may break.
        bool breaksAfter = false;
    };
    struct Line {
        std::vector<Letter> letters;
        float advance = 0;
    };

    std::vector<Line> lines;
    float size = 0, lineHeight = 0;
    Vec2 extent{0};
    bool cutShort = false;

    TextLayout(std::string_view text, const TextStyle& style, Vec2 room, bool readsTags);
};

}
