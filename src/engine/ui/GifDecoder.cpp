#include "engine/ui/GifDecoder.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <optional>

#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

// An animation keeps no more pixels over all its frames than a still picture of MaxShownSide may hold, so a long one
// keeps every so many of its frames.
constexpr std::int64_t MaxKeptPixels = std::int64_t(Raster::MaxShownSide) * Raster::MaxShownSide;

// The frames of a GIF, laid one after another onto its screen, by the kind of disposal and the transparent colour of
// each. Every frame's place is checked against the screen and the bounds before its pixels are decoded.
class GifReader {
public:
    explicit GifReader(std::string_view file) : bytes(file) {}

    std::shared_ptr<Picture> Read() {
        int error = 0;
        gif.reset(DGifOpen(this, &GifReader::Feed, &error));
        if (!gif || !Raster::IsReasonable(gif->SWidth, gif->SHeight)) return nullptr;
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
        picture->size = Raster::ShownSize(screen.Width(), screen.Height());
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
            place.Left + place.Width > screen.Width() || place.Top + place.Height > screen.Height() ||
            frames > Raster::MaxSide || frames * screen.Width() * screen.Height() > Raster::MaxPixels)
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
        kept.push_back({screen.Shown(Raster::MaxShownSide), milliseconds});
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

}

std::shared_ptr<Picture> GifDecoder::Decode(std::string_view bytes) {
    return GifReader(bytes).Read();
}

}
