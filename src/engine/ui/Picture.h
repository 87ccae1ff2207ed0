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
    // How many times an animation plays before it stays on its last frame; 0 for ever.
    int plays = 0;
    Vec2 size{0};
    Insets border;

    Bitmap Rasterise(int width) const;
    // The frame shown that long after the picture was first shown.
    std::size_t FrameAt(double seconds) const;
};

}
