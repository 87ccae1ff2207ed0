/*
 * Carries pixels from a decoder to a Picture. A decoder calls Resize, writes its rows with
 * straight alpha, may turn the result with Oriented, and ends with Still, which shrinks and
 * premultiplies through Shown. Shown and Shrunk share Averaged, a box filter, and differ only in
 * how it weighs colour. Cut and Paste check no bounds, so the caller must keep the part inside the
 * raster.
 */
#include "engine/ui/Raster.h"

#include <algorithm>
#include <cstring>

inline namespace engine {

Vec2 Raster::ShownSize(int width, int height) {
    // The scale stops at 1, so a small picture is never enlarged: 1,000 × 500 gives 512 × 256,
    // while 100 × 50 stays as it is.
    const double scale = std::min(1.0, double(MaxShownSide) / std::max(width, height));
    return {float(width * scale), float(height * scale)};
}

void Raster::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Assigning, unlike resizing, also clears pixels left from an earlier use.
    pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

Raster Raster::Cut(int left, int top, int cutWidth, int cutHeight) const {
    Raster part;
    part.Resize(cutWidth, cutHeight);
    // A part of no pixels has no rows to copy.
    if (part.pixels.empty()) return part;
    for (int y = 0; y < cutHeight; ++y)
        std::memcpy(part.Row(y), Row(top + y) + std::size_t(left) * 4, std::size_t(cutWidth) * 4);
    return part;
}

void Raster::Paste(const Raster& part, int left, int top) {
    if (part.pixels.empty()) return;
    for (int y = 0; y < part.height; ++y)
        std::memcpy(Row(top + y) + std::size_t(left) * 4, part.Row(y), std::size_t(part.width) * 4);
}

Raster Raster::Oriented(int orientation) const {
    // 1 means upright already, and a value out of range is treated the same.
    if (orientation < 2 || orientation > 8) return *this;
    // From 5 on, rows become columns.
    const bool isTurned = orientation >= 5;
    Raster turned;
    turned.Resize(isTurned ? height : width, isTurned ? width : height);
    for (int y = 0; y < turned.height; ++y) {
        std::uint8_t* out = turned.Row(y);
        for (int x = 0; x < turned.width; ++x, out += 4) {
            // Where the shown pixel is stored.
            const int across = isTurned ? y : x, down = isTurned ? x : y;
            const bool isMirroredAcross = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
            const bool isMirroredDown = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
            // For orientation 6, a stored 4 × 3 raster is shown 3 × 4. Shown pixel 0, 0 has across
            // 0 and down 0, mirrored to storedY 2, so the stored bottom left corner becomes the
            // top left.
            const int storedX = isMirroredAcross ? width - 1 - across : across;
            const int storedY = isMirroredDown ? height - 1 - down : down;
            std::memcpy(out, Row(storedY) + std::size_t(storedX) * 4, 4);
        }
    }
    return turned;
}

Bitmap Raster::Shown(int maxSide) const {
    return Averaged(pixels.data(), width, height, maxSide, false);
}

Bitmap Raster::Shrunk(const Bitmap& bitmap, int maxSide) {
    return Averaged(bitmap.pixels.data(), bitmap.width, bitmap.height, maxSide, true);
}

Bitmap Raster::Averaged(const std::uint8_t* pixels, int width, int height, int maxSide, bool isPremultiplied) {
    const int longer = std::max(width, height);
    const auto side = [&](int length) {
        // A very thin picture keeps at least one pixel: 4,000 × 3 at 512 would otherwise get a
        // height of 0.
        return longer <= maxSide ? length : std::max(1, int(std::int64_t(length) * maxSide / longer));
    };
    Bitmap shown{side(width), side(height), {}};
    shown.pixels.resize(std::size_t(shown.width) * std::size_t(shown.height) * 4);
    if (shown.pixels.empty()) return {};

    // Each pixel of the raster falls into exactly one shown pixel, whose sums of colour times alpha and of alpha
    // gather it.
    std::vector<int> column(static_cast<std::size_t>(width));
    // Five columns shrunk to two map to 0, 0, 0, 1, 1. The result stays below shown.width because
    // x stays below width.
    for (int x = 0; x < width; ++x) column[std::size_t(x)] = int(std::int64_t(x) * shown.width / width);
    std::vector<std::uint64_t> sums(std::size_t(shown.width) * 4);
    std::vector<std::uint32_t> counts(std::size_t(shown.width));
    int y = 0;
    for (int outY = 0; outY < shown.height; ++outY) {
        std::ranges::fill(sums, 0);
        std::ranges::fill(counts, 0);
        // y carries on from one band to the next, and the last band ends at height, so no row is
        // skipped or read twice.
        const int endY = int(std::int64_t(outY + 1) * height / shown.height);
        for (; y < endY; ++y) {
            const std::uint8_t* in = pixels + std::size_t(y) * std::size_t(width) * 4;
            for (int x = 0; x < width; ++x, in += 4) {
                const auto out = std::size_t(column[std::size_t(x)]);
                // Premultiplied colour already holds its alpha, so it gets the constant weight
                // 255; weighing by alpha again would darken it.
                const std::uint32_t alpha = in[3], weight = isPremultiplied ? 255 : alpha;
                std::uint64_t* sum = &sums[out * 4];
                sum[0] += in[0] * weight;
                sum[1] += in[1] * weight;
                sum[2] += in[2] * weight;
                sum[3] += alpha;
                ++counts[out];
            }
        }
        std::uint8_t* out = shown.pixels.data() + std::size_t(outY) * std::size_t(shown.width) * 4;
        for (std::size_t x = 0; x < counts.size(); ++x, out += 4) {
            const std::uint64_t count = std::max<std::uint64_t>(counts[x], 1);
            // Dividing by 255 times the count, not by the sum of alpha, leaves the colour
            // premultiplied. An opaque pixel of red 200 beside a transparent one gives red 100 and
            // alpha 128.
            for (int c = 0; c < 3; ++c) out[c] = std::uint8_t((sums[x * 4 + c] + 255 * count / 2) / (255 * count));
            out[3] = std::uint8_t((sums[x * 4 + 3] + count / 2) / count);
        }
    }
    return shown;
}

std::shared_ptr<Picture> Raster::Still(Vec2 size) const {
    auto picture = std::make_shared<Picture>();
    picture->size = size;
    picture->frames.push_back({Shown(MaxShownSide), 0});
    return picture->frames.back().bitmap.pixels.empty() ? nullptr : picture;
}

}
