#include "engine/ui/Typeface.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

inline namespace engine {
namespace {

constexpr int MeasuringSize = 500;

struct Face {
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    std::unordered_map<char32_t, float> advances;

    explicit Face(const char* file) {
        TTF_Init();
        font = TTF_OpenFont((ShareFolder() / "fonts" / file).c_str(), size);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        else
            Log::Error(std::string("Cannot open the font ") + file);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* At(int pixelSize) {
        if (font && std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        return font;
    }
};

Face& FaceOf(Font font) {
    static std::array<Face, 3> faces{Face("Lato-Semibold.ttf"), Face("Lato-Black.ttf"), Face("Dosis-ExtraBold.otf")};
    return faces.at(static_cast<int>(font));
}

Face& FaceWith(Font font, char32_t letter) {
    Face& face = FaceOf(font);
    return face.font && TTF_GlyphIsProvided32(face.font, letter) ? face : FaceOf(Font::BodyBold);
}

}

float Typeface::Advance(Font font, char32_t letter) {
    const auto [entry, isNew] = FaceOf(font).advances.try_emplace(letter);
    if (TTF_Font* source = isNew ? FaceWith(font, letter).At(MeasuringSize) : nullptr) {
        int advance = 0;
        TTF_GlyphMetrics32(source, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / MeasuringSize;
    }
    return entry->second;
}

GlyphImage Typeface::Rasterise(Font font, char32_t letter, int pixelSize, float outline) {
    TTF_Font* source = FaceWith(font, letter).At(pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!source || TTF_GlyphMetrics32(source, letter, &left, &right, &bottom, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Shaded(source, letter, {255, 255, 255, 255}, {0, 0, 0, 0}), SDL_FreeSurface);
    if (!line || right <= left || top <= bottom) return {};

    // The surface is a whole line high; this is where the glyph lies in it.
    const int fromX = std::max(left, 0), fromY = std::max(TTF_FontAscent(source) - top, 0);
    const int width = std::min(right - left, line->w - fromX), height = std::min(top - bottom, line->h - fromY);
    if (width <= 0 || height <= 0) return {};
    const int margin = int(std::ceil(outline));
    GlyphImage glyph{{width + 2 * margin, height + 2 * margin, {}}, {left - margin, top + margin}};

    // Stamping the glyph all over a disc gives a filled outline with round corners.
    std::vector<std::uint8_t> coverage(std::size_t(glyph.bitmap.width) * glyph.bitmap.height);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const int weight = int(256 * Clamp01(outline + 1 - std::hypot(float(dx), float(dy))));
            for (int y = 0; weight > 0 && y < height; ++y) {
                const auto* in = static_cast<const std::uint8_t*>(line->pixels) + (fromY + y) * line->pitch + fromX;
                auto* out = coverage.data() + (y + margin + dy) * glyph.bitmap.width + margin + dx;
                for (int x = 0; x < width; ++x) out[x] = std::max(out[x], std::uint8_t(in[x] * weight >> 8));
            }
        }
    }
    glyph.bitmap.pixels.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < glyph.bitmap.pixels.size(); ++i) glyph.bitmap.pixels[i] = coverage[i / 4];
    return glyph;
}

}
