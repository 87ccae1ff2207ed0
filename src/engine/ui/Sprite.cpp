#include "engine/ui/Sprite.h"

#include <SDL_image.h>
#include <gif_lib.h>
#include <spng.h>

// The JPEG library's header needs the standard input and output declared first.
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/ui/Picture.h"

// The decoders of pictures from outside. Each is a library made for untrusted input, whose limits are set before it
// allocates, and the size checked is the one that the decoder itself read; nothing else reads the bytes.

inline namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

// A downloaded picture is shown at a few hundred pixels at most. One larger than MaxSide on a side, or than MaxPixels
// over all its frames, is refused before its pixels are decoded; a larger side than MaxShownSide is scaled down to it.
// An animation keeps no more pixels over all its frames than a still picture of MaxShownSide may hold, so a long one
// keeps every so many of its frames. A JPEG is decoded scaled down towards the shown size, so a camera's photo shows.
constexpr std::int64_t MaxSide = 4096, MaxPixels = 8 << 20;
constexpr int MaxShownSide = 512;
constexpr std::int64_t MaxKeptPixels = std::int64_t(MaxShownSide) * MaxShownSide;
// A progressive JPEG needs about ten scans; each one more walks the whole picture again.
constexpr int MaxJpegScans = 48;
// What the JPEG library may hold at once: the coefficients of a progressive camera photo fit, even unsubsampled.
constexpr long MaxJpegMemory = 96L << 20;
// Texts, profiles and other side chunks of a PNG are not shown; these keep them from costing much. Their number the
// decoder bounds by itself.
constexpr std::size_t MaxPngChunk = 1 << 20, MaxPngChunkCache = 4 << 20;

// Pixels in RGBA, straight alpha, rows from the top.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    }
    std::uint8_t* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width) * 4; }
};

Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool IsReasonable(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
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

// The raster as shown: premultiplied, neither side longer than MaxShownSide.
Bitmap Shown(Raster& raster) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                                             raster.width * 4, SDL_PIXELFORMAT_RGBA32));
    return ToBitmap(surface.get(), MaxShownSide);
}

// The size a picture of width × height is shown at, which a camera's photo of 4,032 × 3,024 shows at 512 × 384.
Vec2 ShownSize(int width, int height) {
    const double scale = std::min(1.0, double(MaxShownSide) / std::max(width, height));
    return {float(width * scale), float(height * scale)};
}

std::shared_ptr<Picture> StillPicture(Raster& raster, int width, int height) {
    auto picture = std::make_shared<Picture>();
    picture->size = ShownSize(width, height);
    picture->frames.push_back({Shown(raster), 0});
    return picture->frames.back().bitmap.pixels.empty() ? nullptr : picture;
}

std::shared_ptr<Picture> DecodePng(std::string_view bytes) {
    const std::unique_ptr<spng_ctx, decltype([](spng_ctx* c) { spng_ctx_free(c); })> png(spng_ctx_new(0));
    if (!png) return nullptr;
    spng_ihdr header{};
    std::size_t length = 0;
    if (spng_set_image_limits(png.get(), MaxSide, MaxSide) ||
        spng_set_chunk_limits(png.get(), MaxPngChunk, MaxPngChunkCache) ||
        spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) || spng_get_ihdr(png.get(), &header) ||
        !IsReasonable(header.width, header.height) || spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length))
        return nullptr;
    Raster raster;
    raster.Resize(int(header.width), int(header.height));
    if (length != raster.pixels.size()) return nullptr;
    // Decoded row by row, so that nothing is inflated once the last row is had.
    if (spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
        return nullptr;
    int error = 0;
    spng_row_info row{};
    do {
        if (spng_get_row_info(png.get(), &row)) return nullptr;
        error = spng_decode_row(png.get(), raster.Row(int(row.row_num)), std::size_t(raster.width) * 4);
    } while (error == SPNG_OK);
    if (error != SPNG_EOI) return nullptr;
    return StillPicture(raster, raster.width, raster.height);
}

struct JpegGuard {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    jpeg_progress_mgr progress{};
};

[[noreturn]] void EscapeJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegGuard*>(info->err)->escape, 1);
}

// Each pass over the compressed data comes by here, which is where a file of endless scans is stopped.
void WatchJpegScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) EscapeJpeg(info);
}

// The steps that may end in the library's escape. No object that needs destroying lives in this frame, so leaving it
// by the escape is safe.
bool ReadJpeg(jpeg_decompress_struct& info, JpegGuard& guard, std::string_view bytes, Raster& raster, int& width,
              int& height) {
    if (setjmp(guard.escape)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxJpegMemory;
    info.progress = &guard.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    width = int(std::min<JDIMENSION>(info.image_width, MaxSide + 1));
    height = int(std::min<JDIMENSION>(info.image_height, MaxSide + 1));
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) return false;

    // The smallest of the library's scales, in eighths, that is not smaller than the shown size.
    const int longer = std::max(width, height);
    info.scale_denom = 8;
    info.scale_num = 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        if ((longer * eighths + 7) / 8 >= MaxShownSide) {
            info.scale_num = eighths;
            break;
        }
    }
    const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&info);
    if (!IsReasonable(info.output_width, info.output_height) || info.output_components != 4) return false;
    raster.Resize(int(info.output_width), int(info.output_height));

    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = raster.Row(int(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    if (isInk) {
        // Print tools write their ink inverted, 255 for none, and say so with Adobe's marker.
        const bool isInverted = info.saw_Adobe_marker;
        for (std::size_t i = 0; i < raster.pixels.size(); i += 4) {
            std::uint8_t* pixel = &raster.pixels[i];
            const int black = isInverted ? pixel[3] : 255 - pixel[3];
            for (int c = 0; c < 3; ++c)
                pixel[c] = std::uint8_t(((isInverted ? pixel[c] : 255 - pixel[c]) * black + 127) / 255);
            pixel[3] = 255;
        }
    }
    return true;
}

std::shared_ptr<Picture> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegGuard guard;
    info.err = jpeg_std_error(&guard.manager);
    guard.manager.error_exit = EscapeJpeg;
    guard.manager.output_message = [](j_common_ptr) {};
    guard.progress.progress_monitor = WatchJpegScans;
    Raster raster;
    int width = 0, height = 0;
    const bool isRead = ReadJpeg(info, guard, bytes, raster, width, height);
    jpeg_destroy_decompress(&info);
    return isRead ? StillPicture(raster, width, height) : nullptr;
}

// The frames of a GIF, laid one after another onto its screen, by the kind of disposal and the transparent colour of
// each. Every frame's place is checked against the screen and the bounds before its pixels are decoded.
class GifReader {
public:
    explicit GifReader(std::string_view file) : bytes(file) {}

    std::shared_ptr<Picture> Read() {
        int error = 0;
        gif.reset(DGifOpen(this, &GifReader::Feed, &error));
        if (!gif || !IsReasonable(gif->SWidth, gif->SHeight)) return nullptr;
        screen.Resize(gif->SWidth, gif->SHeight);
        while (true) {
            GifRecordType record = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return nullptr;
            if (record == TERMINATE_RECORD_TYPE) break;
            if (record == EXTENSION_RECORD_TYPE && !ReadExtension()) return nullptr;
            if (record == IMAGE_DESC_RECORD_TYPE && !ReadFrame()) return nullptr;
        }
        if (kept.empty()) return nullptr;
        auto picture = std::make_shared<Picture>();
        picture->size = ShownSize(screen.width, screen.height);
        for (Kept& frame : kept) picture->frames.push_back({std::move(frame.bitmap), float(frame.milliseconds) / 1000});
        return picture;
    }

private:
    struct Kept {
        Bitmap bitmap;
        int milliseconds = 0;
    };

    static int Feed(GifFileType* file, GifByteType* into, int wanted) {
        auto& self = *static_cast<GifReader*>(file->UserData);
        const std::size_t count = std::min(std::size_t(std::max(wanted, 0)), self.bytes.size() - self.at);
        std::memcpy(into, self.bytes.data() + self.at, count);
        self.at += count;
        return int(count);
    }

    bool ReadExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return false;
        // A control block of the wrong length is passed over, as if the frame had none.
        if (code == GRAPHICS_EXT_FUNC_CODE && block) DGifExtensionToGCB(block[0], block + 1, &control);
        while (block) {
            if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return false;
        }
        return true;
    }

    bool ReadFrame() {
        if (DGifGetImageHeader(gif.get()) == GIF_ERROR) return false;
        const GifImageDesc& place = gif->Image;
        const std::int64_t frames = std::int64_t(seen) + 1;
        if (place.Left < 0 || place.Top < 0 || place.Width < 1 || place.Height < 1 ||
            place.Left + place.Width > screen.width || place.Top + place.Height > screen.height || frames > MaxSide ||
            frames * screen.width * screen.height > MaxPixels)
            return false;
        // A frame with no colours of its own or of the file's draws nothing.
        const ColorMapObject* colours = place.ColorMap ? place.ColorMap : gif->SColorMap;
        const int colourCount = colours ? colours->ColorCount : 0;

        // What the frame after this one starts from.
        std::optional<Raster> before;
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = screen;
        line.resize(std::size_t(place.Width));
        // An interlaced frame sends every eighth row first, then the rows between them, then the rest.
        constexpr std::array<int, 4> Start{0, 4, 2, 1}, Step{8, 8, 4, 2};
        bool isEnded = false;
        for (int pass = 0; pass < (place.Interlace ? 4 : 1) && !isEnded; ++pass) {
            const int start = place.Interlace ? Start[pass] : 0, step = place.Interlace ? Step[pass] : 1;
            for (int y = start; y < place.Height && !isEnded; y += step) {
                if (DGifGetLine(gif.get(), line.data(), place.Width) == GIF_ERROR) {
                    // Pixels that end before the frame is full leave the rest of it as it was, as they do wherever
                    // such a picture is shown. A file that ends there is damaged.
                    if (gif->Error != D_GIF_ERR_EOF_TOO_SOON || !SkipFrameData()) return false;
                    isEnded = true;
                    break;
                }
                std::uint8_t* out = screen.Row(place.Top + y) + std::size_t(place.Left) * 4;
                for (const GifPixelType index : line) {
                    if (index != control.TransparentColor) {
                        const bool isKnown = index < colourCount;
                        const GifColorType colour = isKnown ? colours->Colors[index] : GifColorType{0, 0, 0};
                        out[0] = colour.Red;
                        out[1] = colour.Green;
                        out[2] = colour.Blue;
                        out[3] = isKnown ? 255 : 0;
                    }
                    out += 4;
                }
            }
        }
        Keep(control.DelayTime * 10);

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = place.Top; y < place.Top + place.Height; ++y)
                std::fill_n(screen.Row(y) + std::size_t(place.Left) * 4, std::size_t(place.Width) * 4, 0);
        } else if (before) {
            screen = std::move(*before);
        }
        control = GraphicsControlBlock{
            .DisposalMode = 0, .UserInputFlag = false, .DelayTime = 0, .TransparentColor = NO_TRANSPARENT_COLOR};
        return true;
    }

    bool SkipFrameData() {
        GifByteType* block = nullptr;
        do {
            if (DGifGetCodeNext(gif.get(), &block) == GIF_ERROR) return false;
        } while (block);
        return true;
    }

    // Keeps the screen as it is now when it is among every so many frames, or else lengthens the last kept frame,
    // which stands for it. When the kept frames hold too many pixels, every second of them goes the same way.
    void Keep(int milliseconds) {
        milliseconds = milliseconds >= 20 ? milliseconds : 100;
        if (seen++ % every != 0) {
            kept.back().milliseconds += milliseconds;
            return;
        }
        kept.push_back({Shown(screen), milliseconds});
        keptPixels += std::int64_t(kept.back().bitmap.width) * kept.back().bitmap.height;
        while (keptPixels > MaxKeptPixels && kept.size() > 1) {
            every *= 2;
            std::vector<Kept> fewer;
            keptPixels = 0;
            for (std::size_t i = 0; i < kept.size(); i += 2) {
                fewer.push_back(std::move(kept[i]));
                if (i + 1 < kept.size()) fewer.back().milliseconds += kept[i + 1].milliseconds;
                keptPixels += std::int64_t(fewer.back().bitmap.width) * fewer.back().bitmap.height;
            }
            kept = std::move(fewer);
        }
    }

    std::string_view bytes;
    std::size_t at = 0;
    std::unique_ptr<GifFileType, decltype([](GifFileType* g) { DGifCloseFile(g, nullptr); })> gif;
    GraphicsControlBlock control{
        .DisposalMode = 0, .UserInputFlag = false, .DelayTime = 0, .TransparentColor = NO_TRANSPARENT_COLOR};
    Raster screen;
    std::vector<GifPixelType> line;
    std::vector<Kept> kept;
    std::int64_t keptPixels = 0;
    int seen = 0, every = 1;
};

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
    std::shared_ptr<Picture> picture;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        picture = DecodePng(bytes);
    else if (bytes.starts_with("\xFF\xD8\xFF"))
        picture = DecodeJpeg(bytes);
    else if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        picture = GifReader(bytes).Read();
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
    return picture ? std::max(int(picture->frames.size()), 1) : 0;
}

}
