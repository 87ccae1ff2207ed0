#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

inline namespace engine {

// A text broken into lines and shrunk to fit some room. A room of 0 in a direction is no limit.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        // As a share of the font's size.
        float advance = 0;
        std::optional<Color> color;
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
