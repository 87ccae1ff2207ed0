#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

inline namespace engine {

// RGBA with the alpha multiplied in, rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// What a sprite refers to: a drawing, which is rasterised as it is needed, or the frames of a decoded file.
struct Picture {
    struct Frame {
        Bitmap bitmap;
        float seconds = 0;
    };

    std::string path, svg;
    std::vector<Frame> frames;
    Vec2 size{0};
    Insets border;

    Bitmap Rasterise(int width) const;
    std::size_t FrameAt(double seconds) const;
};

}
