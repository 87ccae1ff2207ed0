#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Typeface.h"

inline namespace engine {

struct Bitmap;

// A picture's place in a texture. The rectangle's min is the picture's bottom left.
struct Region {
    unsigned texture = 0;
    Rect uv;
    // Known only of large drawings, which may hide all that lies beneath them.
    bool opaque = false;
};

// Puts sprites and glyphs on the graphics card as they are first drawn. Small ones share one atlas, so that a whole
// screen takes a few draw calls.
class Textures {
public:
    struct Glyph {
        Region region;
        // From the pen, in pixels.
        Rect box;
    };

    Textures() = default;
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    // Frees what is no longer held, and starts over when the atlas ran full or the screen's scale changed.
    void BeginFrame(float pixelsPerUnit);

    bool HasRoomToSpare() const { return shelves.back().y < atlasSize * 7 / 8; }

    // `magnification` is how much larger than its own size the sprite is drawn. No sprite gives plain white.
    Region Of(const Sprite& sprite, float magnification);
    const Glyph& Of(GlyphId glyph, int pixelSize, float outlinePixels);

private:
    struct Shelf {
        int y, height, used;
    };
    struct Decoded {
        std::weak_ptr<Picture> picture;
        std::map<std::size_t, Region> frames;
        // An animation plays from when it is first drawn.
        double since = 0;
    };

    void Clear();
    // A large drawing that is kept has a texture of its own for as long as the screen's scale stays.
    Region Place(const Bitmap& bitmap, bool keepsLarge);
    std::optional<Region> PlaceInAtlas(const Bitmap& bitmap, unsigned texture, int side, std::vector<Shelf>& rows);

    float scale = 0;
    unsigned atlas = 0;
    int atlasSize = 0;
    bool atlasIsFull = false;
    std::vector<Shelf> shelves;
    // Where the pictures go that come while the atlas is full, until it starts over.
    unsigned spareAtlas = 0;
    std::vector<Shelf> spareShelves;
    std::vector<unsigned> ownTextures;
    // Textures that last until the atlas starts over: of pictures that found no room in either atlas, and of large
    // glyphs.
    std::vector<unsigned> spareTextures;
    Region white;
    std::map<std::pair<const Picture*, int>, Region> drawings;
    std::map<const Picture*, Decoded> decoded;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}
