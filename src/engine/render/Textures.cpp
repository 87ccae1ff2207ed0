#include "engine/render/Textures.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/base/Clock.h"
#include "engine/ui/Typeface.h"

inline namespace engine {
namespace {

// A drawing is rasterised at sizes this many to a doubling, so that it is sharp and yet not drawn anew at each size.
constexpr float SizesPerDoubling = 4;
constexpr float MaxMagnification = 4, MaxDrawingSide = 2600;

GLuint MakeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The last row and column do not count; a drawing may end inside them.
bool IsOpaque(const Bitmap& bitmap) {
    for (int y = 0; y + 1 < bitmap.height; ++y)
        for (int x = 0; x + 1 < bitmap.width; ++x)
            if (bitmap.pixels[(y * bitmap.width + x) * 4 + 3] < 250) return false;
    return true;
}

Region OwnTexture(const Bitmap& bitmap) {
    return {MakeTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {{0, 1}, {1, 0}}, IsOpaque(bitmap)};
}

// With its edge pixels repeated once, so that filtering takes nothing from a neighbour in the atlas.
Bitmap WithRim(const Bitmap& inner) {
    Bitmap outer{inner.width + 2, inner.height + 2, {}};
    outer.pixels.reserve(std::size_t(outer.width) * outer.height * 4);
    const std::ptrdiff_t stride = std::ptrdiff_t(inner.width) * 4;
    for (int y = -1; y <= inner.height; ++y) {
        const auto row = inner.pixels.begin() + std::clamp(y, 0, inner.height - 1) * stride;
        outer.pixels.insert(outer.pixels.end(), row, row + 4);
        outer.pixels.insert(outer.pixels.end(), row, row + stride);
        outer.pixels.insert(outer.pixels.end(), row + stride - 4, row + stride);
    }
    return outer;
}

}

Textures::~Textures() {
    Clear();
    for (const auto& entry : decoded)
        for (const auto& frame : entry.second.frames) glDeleteTextures(1, &frame.second.texture);
}

void Textures::Clear() {
    glDeleteTextures(1, &atlas);
    glDeleteTextures(1, &spareAtlas);
    spareAtlas = 0;
    glDeleteTextures(GLsizei(ownTextures.size()), ownTextures.data());
    glDeleteTextures(GLsizei(spareTextures.size()), spareTextures.data());
    ownTextures.clear();
    spareTextures.clear();
    drawings.clear();
    glyphs.clear();
}

void Textures::BeginFrame(float pixelsPerUnit) {
    std::erase_if(decoded, [](const auto& entry) {
        if (!entry.second.picture.expired()) return false;
        for (const auto& frame : entry.second.frames) glDeleteTextures(1, &frame.second.texture);
        return true;
    });
    if (std::exchange(scale, pixelsPerUnit) != pixelsPerUnit) {
        Clear();
        atlasSize = scale > 1.1f ? 4096 : 2048;
        atlas = MakeTexture(atlasSize, atlasSize, nullptr);
    } else if (!atlasIsFull) {
        return;
    }
    // The large drawings, which are the slow ones, have textures of their own and stay. What came while the atlas was
    // full goes with the rest, or every later frame would draw it apart from the atlas.
    const auto isEvicted = [this](const Region& region) {
        return region.texture == atlas || region.texture == spareAtlas ||
               std::ranges::find(spareTextures, region.texture) != spareTextures.end();
    };
    std::erase_if(drawings, [&](const auto& entry) { return isEvicted(entry.second); });
    // Every glyph starts over with the atlas, the blank ones too, whose number would grow with every size drawn.
    glyphs.clear();
    glDeleteTextures(GLsizei(spareTextures.size()), spareTextures.data());
    glDeleteTextures(1, &spareAtlas);
    spareTextures.clear();
    spareAtlas = 0;
    shelves.clear();
    spareShelves.clear();
    atlasIsFull = false;
    white = Place({1, 1, {255, 255, 255, 255}}, false);
}

Region Textures::Of(const Sprite& sprite, float magnification) {
    if (!sprite) return white;
    const Picture& picture = *sprite.GetPicture();
    if (!picture.frames.empty()) {
        const auto [known, isFirst] = decoded.try_emplace(&picture);
        Decoded& entry = known->second;
        if (isFirst) entry.since = Clock::Elapsed();
        entry.picture = sprite.GetPicture();
        const auto [frame, isNew] = entry.frames.try_emplace(picture.FrameAt(Clock::Elapsed() - entry.since));
        if (isNew) frame->second = OwnTexture(picture.frames[frame->first].bitmap);
        return frame->second;
    }

    const float wanted = std::clamp(magnification, 0.1f, MaxMagnification);
    const int step = int(std::ceil(std::log2(wanted) * SizesPerDoubling - 0.3f));
    const auto [entry, isNew] = drawings.try_emplace({&picture, step});
    if (isNew) {
        const float longest = std::max(picture.size.x, picture.size.y);
        const float factor = std::min(scale * std::exp2(float(step) / SizesPerDoubling), MaxDrawingSide / longest);
        const float width = std::ceil(picture.size.x * factor);
        const Bitmap bitmap = picture.Rasterise(int(width));
        Region& region = entry->second = Place(bitmap, true);
        // The bitmap is rounded up to whole pixels, and the drawing ends a little before.
        const Vec2 used = picture.size * (width / picture.size.x) / glm::max(Vec2(bitmap.width, bitmap.height), 1.0f);
        region.uv.max.x = Lerp(region.uv.min.x, region.uv.max.x, Clamp01(used.x));
        region.uv.min.y = Lerp(region.uv.max.y, region.uv.min.y, Clamp01(used.y));
    }
    return entry->second;
}

const Textures::Glyph& Textures::Of(GlyphId glyph, int pixelSize, float outlinePixels) {
    const auto halfPixels = std::uint64_t(std::lround(outlinePixels * 2));
    const auto key = std::uint64_t(glyph.face) << 60 | halfPixels << 48 | std::uint64_t(pixelSize) << 32 | glyph.index;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const auto [bitmap, offset] = Typeface::Rasterise(glyph, pixelSize, float(halfPixels) / 2);
        entry->second = {Place(bitmap, false), {offset - Vec2(0, bitmap.height), offset + Vec2(bitmap.width, 0)}};
    }
    return entry->second;
}

Region Textures::Place(const Bitmap& bitmap, bool keepsLarge) {
    if (bitmap.pixels.empty()) return {};
    const bool isLarge = std::max(bitmap.width, bitmap.height) > atlasSize / 12;
    if (!isLarge) {
        const Bitmap rimmed = WithRim(bitmap);
        if (const auto region = PlaceInAtlas(rimmed, atlas, atlasSize, shelves)) return *region;
        atlasIsFull = true;
        // The rest of the frame goes to a second, smaller atlas, so that the frame in which the first runs full takes
        // a few more draw calls, not one for each new picture.
        if (!spareAtlas) spareAtlas = MakeTexture(atlasSize / 2, atlasSize / 2, nullptr);
        if (const auto region = PlaceInAtlas(rimmed, spareAtlas, atlasSize / 2, spareShelves)) return *region;
    }
    const Region region = OwnTexture(bitmap);
    (isLarge && keepsLarge ? ownTextures : spareTextures).push_back(region.texture);
    return region;
}

std::optional<Region> Textures::PlaceInAtlas(const Bitmap& bitmap, unsigned texture, int side,
                                             std::vector<Shelf>& rows) {
    auto shelf = std::ranges::find_if(rows, [&](const Shelf& s) {
        return s.height >= bitmap.height && s.height <= bitmap.height * 5 / 4 + 8 && s.used + bitmap.width <= side;
    });
    if (shelf == rows.end()) {
        const Shelf next{rows.empty() ? 0 : rows.back().y + rows.back().height, (bitmap.height + 7) / 8 * 8, 0};
        if (next.y + next.height > side) return std::nullopt;
        shelf = rows.insert(shelf, next);
    }
    const int x = std::exchange(shelf->used, shelf->used + bitmap.width), y = shelf->y;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const auto size = float(side);
    return Region{texture, {Vec2(x + 1, y + bitmap.height - 1) / size, Vec2(x + bitmap.width - 1, y + 1) / size}};
}

}
