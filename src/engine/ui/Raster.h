#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Picture.h"

inline namespace engine {

// The pixels that a decoder of a downloaded picture writes, in RGBA with straight alpha, rows from the top, and the
// bounds that every such decoder keeps to.
class Raster {
public:
    // A downloaded picture is shown at a few hundred pixels at most. One larger than MaxSide on a side, or than
    // MaxPixels, is refused before its pixels are decoded; one with a longer side than MaxShownSide is shown shrunk to
    // it.
    static constexpr std::int64_t MaxSide = 4096, MaxPixels = 8 << 20;
    static constexpr int MaxShownSide = 512;

    static bool IsReasonable(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
    }
    // The size a picture of width × height is shown at, which a camera's photo of 4,032 × 3,024 shows at 512 × 384.
    static Vec2 ShownSize(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }
    std::uint8_t* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width) * 4; }
    const std::uint8_t* Row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width) * 4; }

    // Clears it to transparent black.
    void Resize(int newWidth, int newHeight);
    // The part of the raster that starts at left, top, and back.
    Raster Cut(int left, int top, int cutWidth, int cutHeight) const;
    void Paste(const Raster& part, int left, int top);
    // Turned and mirrored as a photo's orientation, 1 to 8, says it is to be seen upright.
    Raster Oriented(int orientation) const;

    // Premultiplied, and with neither side longer than maxSide. Each shown pixel is the mean of the pixels it covers,
    // weighted by their alpha, so that the colour of a transparent pixel, which nobody sees, never shows at an edge.
    Bitmap Shown(int maxSide) const;
    // A shown bitmap, shown smaller.
    static Bitmap Shrunk(const Bitmap& bitmap, int maxSide);
    // A picture of this one frame, shown at that size; none when nothing could be made of it.
    std::shared_ptr<Picture> Still(Vec2 size) const;

private:
    static Bitmap Averaged(const std::uint8_t* pixels, int width, int height, int maxSide, bool isPremultiplied);

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

}
