/*
 * Hands out sprites that share their pictures, which come from SVG drawings in the share folder or
 * from image bytes in memory. Load and Exists go through one map of drawings, so a path is read
 * from disk once and its sprites point at the same picture. A drawing keeps its SVG source, which
 * Rasterise turns into pixels at the width asked for, while FrameAt picks an animation's frame
 * from the time.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <cstring>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/ui/GifDecoder.h"
#include "engine/ui/JpegDecoder.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PngDecoder.h"
#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Takes up to 40 characters after the opening quote; reading a number from them stops at the
// closing one. An attribute missing from the root tag gives an empty stream, which leaves the
// caller's values as they were.
std::istringstream RootAttribute(const std::string& svg, const std::string& name) {
    const auto root = svg.find("<svg"), at = svg.find(name + "=\"", root);
    return std::istringstream(at < svg.find('>', root) ? svg.substr(at + name.size() + 2, 40) : "");
}

std::shared_ptr<Picture> ReadDrawing(const std::string& path) {
    auto svg = ReadFile(ShareFolder() / "assets/sprites" / (path + ".svg"));
    if (!svg) return nullptr;
    auto picture = std::make_shared<Picture>(Picture{.path = path, .svg = std::move(*svg)});
    Insets& border = picture->border;
    // The leading blank keeps a name such as stroke-width from matching.
    RootAttribute(picture->svg, " width") >> picture->size.x;
    RootAttribute(picture->svg, " height") >> picture->size.y;
    RootAttribute(picture->svg, "data-slice") >> border.left >> border.top >> border.right >> border.bottom;
    return picture->size.x > 0 && picture->size.y > 0 ? picture : nullptr;
}

// A failed read is kept as well, as null, so a missing file is not looked for again.
const std::shared_ptr<Picture>& Drawing(std::string_view path) {
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> drawings;
    const auto known = drawings.find(path);
    return known != drawings.end() ? known->second
                                   : drawings.emplace(path, ReadDrawing(std::string(path))).first->second;
}

}

Bitmap Picture::Rasterise(int width) const {
    const Surface drawn(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, 0));
    const Surface rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Raster raster;
    raster.Resize(rgba->w, rgba->h);
    // SDL may pad its rows, so the pitch can be more than four bytes a pixel and each row is
    // copied by itself.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(raster.Row(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    return raster.Shown(std::max(rgba->w, rgba->h));
}

// With frames of 0.1, 0.2 and 0.1 seconds, 0.55 wraps to 0.15, which is 0.05 into frame 1. With
// two plays the last frame stays from 0.8 on; without a positive count it loops on.
std::size_t Picture::FrameAt(double seconds) const {
    double length = 0;
    for (const Frame& frame : frames) length += frame.seconds;
    if (plays > 0 && seconds >= length * plays) return frames.empty() ? 0 : frames.size() - 1;
    // A total of zero would make fmod give NaN.
    double left = length > 0 ? std::fmod(seconds, length) : 0;
    std::size_t index = 0;
    while (index + 1 < frames.size() && left >= frames[index].seconds) left -= frames[index++].seconds;
    return index;
}

Sprite Sprite::Load(std::string_view path) {
    if (!Exists(path)) Log::Warning("No sprite '" + std::string(path) + "'");
    return Sprite(Drawing(path));
}

bool Sprite::Exists(std::string_view path) {
    return Drawing(path) != nullptr;
}

// Each kind has a decoder of its own, a library made for untrusted input whose limits are set before it allocates; the
// size checked is the one that the decoder itself read, and nothing else reads the bytes.
Sprite Sprite::Decode(std::string_view bytes) {
    std::shared_ptr<Picture> picture;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        picture = PngDecoder::Decode(bytes);
    else if (bytes.starts_with("\xFF\xD8\xFF"))
        picture = JpegDecoder::Decode(bytes);
    else if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        picture = GifDecoder::Decode(bytes);
    return picture ? Sprite(picture) : Sprite();
}

std::string Sprite::Path() const {
    return picture ? picture->path : std::string();
}

Vec2 Sprite::Size() const {
    return picture ? picture->size : Vec2(0);
}

Insets Sprite::Border() const {
    return picture ? picture->border : Insets();
}

int Sprite::FrameCount() const {
    // A picture without a list of frames counts as one, so 0 means an empty sprite.
    return picture ? std::max(int(picture->frames.size()), 1) : 0;
}

}
