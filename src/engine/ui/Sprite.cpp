#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/ui/Picture.h"

inline namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

// A downloaded picture is shown at a few hundred pixels at most. One that claims more than MaxPixels, over all its
// frames, is refused before it is decoded; a larger side than MaxShownSide is scaled down to it once decoded. An
// animation keeps no more pixels over all its frames than a still picture of MaxShownSide may hold, so a long one
// keeps every so many of its frames.
constexpr std::int64_t MaxSide = 4096, MaxPixels = 8 << 20;
constexpr int MaxShownSide = 512;
constexpr std::int64_t MaxKeptPixels = std::int64_t(MaxShownSide) * MaxShownSide;

Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// The picture with neither side longer than maxSide, in RGBA. One in that format already is not copied first.
Surface Shrunk(SDL_Surface* source, int maxSide) {
    Surface converted;
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return nullptr;
        source = converted.get();
    }
    const int longer = std::max(source->w, source->h);
    const auto side = [&](int length) { return std::max(1, int(std::int64_t(length) * maxSide / longer)); };
    Surface small(SDL_CreateRGBSurfaceWithFormat(0, side(source->w), side(source->h), 32, SDL_PIXELFORMAT_RGBA32));
    if (!small || SDL_SoftStretchLinear(source, nullptr, small.get(), nullptr) != 0) return nullptr;
    return small;
}

Bitmap ToBitmap(SDL_Surface* source, int maxSide = std::numeric_limits<int>::max()) {
    if (!source) return {};
    Surface small;
    if (std::max(source->w, source->h) > maxSide) {
        small = Shrunk(source, maxSide);
        source = small.get();
    }
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c) bitmap.pixels[c] = std::uint8_t((in[c] * in[i + 3] + 127) / 255);
        bitmap.pixels[i + 3] = in[i + 3];
    }
    return bitmap;
}

std::istringstream RootAttribute(const std::string& svg, const std::string& name) {
    const auto root = svg.find("<svg"), at = svg.find(name + "=\"", root);
    return std::istringstream(at < svg.find('>', root) ? svg.substr(at + name.size() + 2, 40) : "");
}

std::shared_ptr<Picture> ReadDrawing(const std::string& path) {
    auto svg = ReadFile(ShareFolder() / "assets/sprites" / (path + ".svg"));
    if (!svg) return nullptr;
    auto picture = std::make_shared<Picture>(Picture{.path = path, .svg = std::move(*svg)});
    Insets& border = picture->border;
    RootAttribute(picture->svg, " width") >> picture->size.x;
    RootAttribute(picture->svg, " height") >> picture->size.y;
    RootAttribute(picture->svg, "data-slice") >> border.left >> border.top >> border.right >> border.bottom;
    return picture->size.x > 0 && picture->size.y > 0 ? picture : nullptr;
}

const std::shared_ptr<Picture>& Drawing(std::string_view path) {
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> drawings;
    const auto known = drawings.find(path);
    return known != drawings.end() ? known->second
                                   : drawings.emplace(path, ReadDrawing(std::string(path))).first->second;
}

// Whether each code in a GIF frame's compressed pixels is defined before it is used. The decoder does not check, and
// writes past its memory on one that is not.
bool AreCodesDefined(std::string_view packed, int pixelBits) {
    constexpr int MaxCodeBits = 12;
    if (pixelBits < 2 || pixelBits > 8) return false;
    const int clear = 1 << pixelBits, end = clear + 1;
    // The first code after a clearing is a plain pixel; each later one may be the code that it defines.
    int highest = end, codeBits = pixelBits + 1;
    for (std::size_t bit = 0; bit + codeBits <= packed.size() * 8;) {
        const bool isFirst = bit == 0, isAfterClearing = highest == end;
        int code = 0;
        for (int i = 0; i < codeBits; ++i, ++bit) code |= (std::uint8_t(packed[bit / 8]) >> bit % 8 & 1) << i;

        if (code == clear && (isFirst || !isAfterClearing)) {
            highest = end;
            codeBits = pixelBits + 1;
        } else if (code > (isAfterClearing ? clear - 1 : highest)) {
            return false;
        } else if (code == end) {
            return true;
        } else if (++highest == 1 << codeBits && codeBits < MaxCodeBits) {
            ++codeBits;
        }
    }
    return true;
}

enum class Kind { None, Png, Jpeg, Gif };

// What a file claims to hold, read before the decoder is allowed to allocate any of it. All 0 when it makes no sense,
// and for a kind that is not read here.
class Claim {
public:
    Kind kind = Kind::None;
    std::int64_t width = 0, height = 0, frames = 1;

    explicit Claim(std::string_view file) : bytes(file) {
        if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
            kind = Kind::Png;
            ReadPng();
        } else if (bytes.starts_with("\xFF\xD8\xFF")) {
            kind = Kind::Jpeg;
            ReadJpeg();
        } else if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
            kind = Kind::Gif;
            ReadGif();
        }
    }

    bool IsReasonable() const {
        return kind != Kind::None && width > 0 && height > 0 && frames > 0 &&
               std::max({width, height, frames}) <= MaxSide && width * height * frames <= MaxPixels;
    }

private:
    std::int64_t Byte(std::size_t at) const { return at < bytes.size() ? std::uint8_t(bytes[at]) : 0; }
    std::int64_t BigEndian(std::size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    std::int64_t LittleEndian(std::size_t at) const { return Byte(at + 1) << 8 | Byte(at); }
    std::size_t PaletteSize(std::size_t flagsAt) const { return Byte(flagsAt) & 0x80 ? 6 << (Byte(flagsAt) & 7) : 0; }

    // The decoder does not notice the file's end, and may loop for ever on a chunk that reaches past it.
    void ReadPng() {
        const auto number = [this](std::size_t at) { return BigEndian(at) << 16 | BigEndian(at + 2); };
        constexpr std::size_t ChunkFrame = 12;
        std::size_t at = 8;
        while (at + ChunkFrame <= bytes.size() && bytes.substr(at + 4, 4) != "IEND") at += ChunkFrame + number(at);
        if (at + ChunkFrame > bytes.size()) return;
        width = number(16);
        height = number(20);
    }

    void ReadJpeg() {
        std::size_t at = 2;
        while (Byte(at) == 0xFF && (Byte(at + 1) < 0xC0 || Byte(at + 1) > 0xC2)) at += 2 + BigEndian(at + 2);
        if (Byte(at) != 0xFF) return;
        height = BigEndian(at + 5);
        width = BigEndian(at + 7);
    }

    void ReadGif() {
        width = LittleEndian(6);
        height = LittleEndian(8);
        frames = 0;
        std::size_t at = 13 + PaletteSize(10);
        for (; Byte(at) == ',' || Byte(at) == '!'; ++at) {
            const bool isFrame = Byte(at) == ',';
            if (isFrame) {
                // The decoder takes the first frame's size for that of all.
                const auto frameWidth = LittleEndian(at + 5), frameHeight = LittleEndian(at + 7);
                if (frameWidth == 0 || frameHeight == 0 || frameWidth > width || frameHeight > height) break;
                ++frames;
                at += 9 + PaletteSize(at + 9);
            }
            const auto pixelBits = static_cast<int>(Byte(at + 1));
            std::string packed;
            for (at += 2; Byte(at) != 0; at += 1 + Byte(at)) packed += bytes.substr(at + 1, Byte(at));
            if (isFrame && !AreCodesDefined(packed, pixelBits)) {
                frames = 0;
                return;
            }
        }
        if (Byte(at) != ';') frames = 0;
    }

    std::string_view bytes;
};

// The frames of a file, decoded as the kind that its claim read. The library's own loaders guess the kind from the
// content when its signature does not fit, and would find a drawing in a comment and draw it at whatever size it
// names; the loader of one kind takes the bytes as that kind or refuses them.
class Decoded {
public:
    int width = 0, height = 0, count = 0;

    Decoded(Kind kind, std::string_view bytes) {
        const Stream stream = StreamOf(bytes);
        if (!stream) return;
        if (kind == Kind::Gif) {
            animation.reset(IMG_LoadGIFAnimation_RW(stream.get()));
            if (animation) std::tie(width, height, count) = std::tuple(animation->w, animation->h, animation->count);
            return;
        }
        still.reset(kind == Kind::Png    ? IMG_LoadPNG_RW(stream.get())
                    : kind == Kind::Jpeg ? IMG_LoadJPG_RW(stream.get())
                                         : nullptr);
        if (still) std::tie(width, height, count) = std::tuple(still->w, still->h, 1);
    }

    SDL_Surface* Frame(int index) const { return animation ? animation->frames[index] : still.get(); }
    // In milliseconds; a still picture has none.
    int Delay(int index) const { return animation ? animation->delays[index] : 0; }

private:
    std::unique_ptr<IMG_Animation, decltype([](IMG_Animation* a) { IMG_FreeAnimation(a); })> animation;
    Surface still;
};

}

Bitmap Picture::Rasterise(int width) const {
    const Surface surface(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, 0));
    return ToBitmap(surface.get());
}

std::size_t Picture::FrameAt(double seconds) const {
    double length = 0;
    for (const Frame& frame : frames) length += frame.seconds;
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

Sprite Sprite::Decode(std::string_view bytes) {
    const Claim claim(bytes);
    if (!claim.IsReasonable()) return {};
    const Decoded file(claim.kind, bytes);
    if (file.count < 1) return {};
    auto picture = std::make_shared<Picture>();
    picture->size = {file.width, file.height};
    if (std::max(file.width, file.height) > MaxShownSide)
        picture->size *= float(MaxShownSide) / float(std::max(file.width, file.height));
    const std::int64_t longer = std::max(file.width, file.height);
    const auto shown = [&](std::int64_t side) {
        return longer > MaxShownSide ? std::max<std::int64_t>(1, side * MaxShownSide / longer) : side;
    };
    const std::int64_t framePixels = std::max<std::int64_t>(1, shown(file.width) * shown(file.height));
    const int step = int(std::max<std::int64_t>(1, (file.count * framePixels + MaxKeptPixels - 1) / MaxKeptPixels));
    for (int first = 0; first < file.count; first += step) {
        // A kept frame lasts as long as the frames it stands for.
        int milliseconds = 0;
        for (int i = first; i < std::min(first + step, file.count); ++i)
            milliseconds += file.Delay(i) >= 20 ? file.Delay(i) : 100;
        picture->frames.push_back({ToBitmap(file.Frame(first), MaxShownSide), float(milliseconds) / 1000});
        if (picture->frames.back().bitmap.pixels.empty()) return {};
    }
    return Sprite(picture);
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
    return picture ? std::max(int(picture->frames.size()), 1) : 0;
}

}
