#include "engine/ui/GifDecoder.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <optional>

#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

// An animation is drawn as an icon of 80 units, which a phone of 1,080 pixels across shows at 160 pixels; its frames
// are kept at that size, a still GIF at the size any picture is. An animation keeps no more pixels over all its frames
// than four still pictures may hold, so a long one keeps every so many of its frames, each lasting as long as those it
// stands for.
constexpr int MaxAnimationSide = 160;
constexpr std::int64_t MaxKeptPixels = 4 * std::int64_t(Raster::MaxShownSide) * Raster::MaxShownSide;
// What the frames of a file may cost together, in pixels walked: each frame's own, and the screen's for each, which
// is shrunk to be kept. Where a file would pass this, or have more frames, it ends with what was read.
constexpr std::int64_t MaxGifWork = 32 << 20, MaxGifFrames = 4096;

// The frames of a GIF, laid one after another onto its screen, by the kind of disposal and the transparent colour of
// each. A frame that reaches past the screen is clipped to it.
class GifReader {
public:
    explicit GifReader(std::string_view file) : bytes(file) {}

    std::shared_ptr<Picture> Read() {
        int error = 0;
        gif.reset(DGifOpen(this, &GifReader::Feed, &error));
        if (!gif || !Raster::IsReasonable(gif->SWidth, gif->SHeight)) return nullptr;
        screen.Resize(gif->SWidth, gif->SHeight);
        bool isDone = false;
        while (!isDone) {
            GifRecordType record = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return nullptr;
            if (record == TERMINATE_RECORD_TYPE) break;
            if (record == EXTENSION_RECORD_TYPE && !ReadExtension()) return nullptr;
            if (record == IMAGE_DESC_RECORD_TYPE) {
                const Outcome outcome = ReadFrame();
                if (outcome == Outcome::Damaged) return nullptr;
                isDone = outcome == Outcome::Last;
            }
        }
        if (kept.empty()) return nullptr;
        auto picture = std::make_shared<Picture>();
        picture->size = Raster::ShownSize(screen.Width(), screen.Height());
        picture->plays = plays;
        for (Kept& frame : kept) picture->frames.push_back({std::move(frame.bitmap), float(frame.milliseconds) / 1000});
        return picture;
    }

private:
    struct Kept {
        Bitmap bitmap;
        int milliseconds = 0;
    };
    enum class Outcome { Read, Last, Damaged };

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
        const bool isLooping = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11 &&
                               std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
        while (block) {
            if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return false;
            // How many times the animation plays again after the first, 0 for ever; without it, it plays once.
            if (isLooping && block && block[0] >= 3 && block[1] == 1) {
                const int again = block[2] | block[3] << 8;
                plays = again == 0 ? 0 : again + 1;
            }
        }
        return true;
    }

    Outcome ReadFrame() {
        if (DGifGetImageHeader(gif.get()) == GIF_ERROR) return Outcome::Damaged;
        const GifImageDesc& place = gif->Image;
        if (place.Left < 0 || place.Top < 0 || place.Width < 0 || place.Height < 0) return Outcome::Damaged;
        // The part of the frame that the screen holds.
        const int left = std::min(place.Left, screen.Width()), top = std::min(place.Top, screen.Height());
        const int right = int(std::min<std::int64_t>(std::int64_t(place.Left) + place.Width, screen.Width()));
        const int bottom = int(std::min<std::int64_t>(std::int64_t(place.Top) + place.Height, screen.Height()));
        const std::int64_t cost =
            std::int64_t(place.Width) * place.Height + std::int64_t(screen.Width()) * screen.Height();
        if (seen >= MaxGifFrames || work + cost > MaxGifWork) return kept.empty() ? Outcome::Damaged : Outcome::Last;
        work += cost;
        // A frame with no colours of its own or of the file's draws nothing.
        const ColorMapObject* colours = place.ColorMap ? place.ColorMap : gif->SColorMap;
        const int colourCount = colours ? colours->ColorCount : 0;

        // What the frame after this one starts from.
        std::optional<Raster> before;
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = screen.Cut(left, top, right - left, bottom - top);
        line.resize(std::size_t(place.Width));
        // An interlaced frame sends every eighth row first, then the rows between them, then the rest.
        constexpr std::array<int, 4> Start{0, 4, 2, 1}, Step{8, 8, 4, 2};
        Outcome outcome = Outcome::Read;
        bool isEnded = place.Width == 0 || place.Height == 0;
        for (int pass = 0; pass < (place.Interlace ? 4 : 1) && !isEnded; ++pass) {
            const int start = place.Interlace ? Start[pass] : 0, step = place.Interlace ? Step[pass] : 1;
            for (int y = start; y < place.Height && !isEnded; y += step) {
                if (DGifGetLine(gif.get(), line.data(), place.Width) == GIF_ERROR) {
                    // Pixels that end before the frame is full leave the rest of it as it was, as they do wherever
                    // such a picture is shown; so does a file that ends there, which is its last frame.
                    if (gif->Error == D_GIF_ERR_EOF_TOO_SOON) {
                        outcome = SkipFrameData() ? Outcome::Read : Outcome::Last;
                    } else if (gif->Error == D_GIF_ERR_IMAGE_DEFECT) {
                        outcome = Outcome::Read;
                    } else {
                        return Outcome::Damaged;
                    }
                    isEnded = true;
                    break;
                }
                if (place.Top + y >= bottom) continue;
                std::uint8_t* out = screen.Row(place.Top + y) + std::size_t(left) * 4;
                for (int x = 0; x < right - left; ++x, out += 4) {
                    const GifPixelType index = line[std::size_t(x)];
                    if (index == control.TransparentColor) continue;
                    const bool isKnown = index < colourCount;
                    const GifColorType colour = isKnown ? colours->Colors[index] : GifColorType{0, 0, 0};
                    out[0] = colour.Red;
                    out[1] = colour.Green;
                    out[2] = colour.Blue;
                    out[3] = isKnown ? 255 : 0;
                }
            }
        }
        // A frame of no pixels is no frame; its data, if any, still have to be passed over.
        if (place.Width == 0 || place.Height == 0) return SkipFrameData() ? Outcome::Read : Outcome::Damaged;
        Keep(control.DelayTime * 10);

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = top; y < bottom; ++y)
                std::fill_n(screen.Row(y) + std::size_t(left) * 4, std::size_t(right - left) * 4, 0);
        } else if (before) {
            screen.Paste(*before, left, top);
        }
        control = GraphicsControlBlock{
            .DisposalMode = 0, .UserInputFlag = false, .DelayTime = 0, .TransparentColor = NO_TRANSPARENT_COLOR};
        return outcome;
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
        // The first frame was kept as a still picture until the second came.
        if (kept.size() == 1) {
            kept[0].bitmap = Raster::Shrunk(kept[0].bitmap, MaxAnimationSide);
            keptPixels = std::int64_t(kept[0].bitmap.width) * kept[0].bitmap.height;
        }
        kept.push_back({screen.Shown(kept.empty() ? Raster::MaxShownSide : MaxAnimationSide), milliseconds});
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
    std::int64_t keptPixels = 0, work = 0;
    int seen = 0, every = 1, plays = 1;
};

}

std::shared_ptr<Picture> GifDecoder::Decode(std::string_view bytes) {
    return GifReader(bytes).Read();
}

}
