#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>

#include "PictureFiles.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "support/ProcessorTime.h"

using namespace PictureFiles;

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

// Allocations on this thread of that many bytes or more fail, as they do when memory runs out.
thread_local std::size_t failingFrom = std::numeric_limits<std::size_t>::max();

void* operator new(std::size_t size) {
    if (size >= failingFrom) throw std::bad_alloc();
    if (void* pointer = std::malloc(std::max<std::size_t>(size, 1))) return pointer;
    throw std::bad_alloc();
}
// Out of line, so that the compiler sees no memory from new freed by free.
[[gnu::noinline]] void operator delete(void* pointer) noexcept {
    std::free(pointer);
}
[[gnu::noinline]] void operator delete(void* pointer, std::size_t) noexcept {
    std::free(pointer);
}
// The libraries that the test links, the drawing's among them, allocate without exceptions too, and free with the
// deletes above: all that pair with them come from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return size >= failingFrom ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
}
[[gnu::noinline]] void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    std::free(pointer);
}

namespace {

// The most memory that the heap held at once while a decode ran on this thread, above what it held before. Only a
// build with the address checker can see every allocation, the libraries' own among them.
class HeapPeak {
public:
    static bool IsMeasured() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        return installed;
#else
        return false;
#endif
    }

    HeapPeak() {
        IsMeasured();
        held = peak = 0;
        isWatching = true;
    }
    ~HeapPeak() {
        isWatching = false;
    }
    std::int64_t Megabytes() const {
        return peak >> 20;
    }
    // What is held now of what was allocated since.
    std::int64_t Bytes() const {
        return held;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static void OnMalloc(const volatile void*, std::size_t size) {
        if (!isWatching) return;
        held += std::int64_t(size);
        peak = std::max(peak, held);
    }
    static void OnFree(const volatile void* pointer) {
        if (isWatching && pointer) held -= std::int64_t(__sanitizer_get_allocated_size(pointer));
    }
#endif

    static inline thread_local bool isWatching = false;
    static inline thread_local std::int64_t held = 0, peak = 0;
};

struct Measured {
    Sprite sprite;
    std::chrono::milliseconds time{};
    std::int64_t heapMegabytes = 0;
};

Measured Decode(const std::string& bytes) {
    Measured measured;
    const auto start = ThreadProcessorTime();
    {
        const HeapPeak heap;
        measured.sprite = Sprite::Decode(bytes);
        measured.heapMegabytes = heap.Megabytes();
    }
    measured.time = std::chrono::duration_cast<std::chrono::milliseconds>(ThreadProcessorTime() - start);
    return measured;
}

// A file of hostile bytes and what a decoder that reads them as they are must make of them: the outer picture's size,
// or 0 for none.
struct Hostile {
    std::string name, bytes;
    float shownSide;
};

// What a decode of any file may cost at most on the worker, under the address checker. The worst of these once took
// 4 GB and seconds, or crashed. The JPEG library may hold 96 MB, the coefficients of the largest progressive photo;
// what the decoders hold beside it is a few megabytes.
constexpr auto MostTime = std::chrono::milliseconds(1000);
constexpr std::int64_t MostHeapMegabytes = 96 + 4;

void ExpectWithinBounds(const Measured& measured, const std::string& name) {
    EXPECT_LT(measured.time, MostTime) << name;
    if (HeapPeak::IsMeasured()) {
        EXPECT_LT(measured.heapMegabytes, MostHeapMegabytes) << name;
    }
}

// A GIF frame's data hold blocks after its last pixel whose length byte reads as a frame's start; a JPEG's fill byte
// or a frame of a kind that a walker skips leads it to a small frame header placed in a comment or a scan; a PNG puts
// another chunk before its header; and two files take long to decode: scans without end, and compressed zeros after
// the last row.
std::vector<Hostile> HostileFiles() {
    std::vector<Hostile> files{
        {"a hidden GIF frame of 65,535 px", GifWithHiddenFrames(1, 65535), 4},
        {"a hidden GIF frame of 16,000 px", GifWithHiddenFrames(1, 16000), 4},
        {"eight hidden GIF frames of 8,192 px", GifWithHiddenFrames(8, 8192), 4},
        // A frame that reaches past the screen is clipped to it, but this one costs too much to decode, and the file
        // ends with the frames before it.
        {"a GIF frame of 16,000 px on a screen of 4",
         Gif("GIF89a", 4, 4, {{}, {255, 255, 255}}, {{.width = 4, .height = 4}, {.width = 16000, .height = 16000}}), 4},
        {"a GIF that starts with a frame of 16,000 px",
         Gif("GIF89a", 4, 4, {{}, {255, 255, 255}}, {{.width = 16000, .height = 16000}}), 0},
        {"a GIF screen over the pixel bound",
         Gif("GIF89a", 3000, 3000, {{}, {255, 255, 255}}, {{.width = 1, .height = 1, .indices = {1}}}), 0},
    };
    for (const int side : {20000, 65500}) {
        // The fill byte and the marker read as a segment 0xC000 long, which ends on the small header in the comment.
        std::string jpeg = Bytes({0xff, 0xd8, 0xff}) + JpegFrame(0xc0, side, side) + JpegTables();
        const std::string decoy = JpegFrame(0xc0, 16, 16);
        const std::size_t decoyAt = 4 + 0xc000, commentAt = jpeg.size();
        const std::size_t commentLength = decoyAt - commentAt - 2 + decoy.size();
        jpeg += Bytes({0xff, 0xfe, int(commentLength >> 8), int(commentLength & 0xff)});
        jpeg += std::string(decoyAt - jpeg.size(), 'c') + decoy + JpegScan(0, 63) + Bytes({0xff, 0xd9});
        files.push_back({"a JPEG frame of " + std::to_string(side) + " px behind a fill byte", jpeg, 0});
    }
    files.push_back({"an arithmetic JPEG frame of 20,000 px",
                     Bytes({0xff, 0xd8}) + JpegTables() + JpegFrame(0xc9, 20000, 20000) + JpegScan(0, 63) +
                         JpegFrame(0xc0, 16, 16) + Bytes({0xff, 0xd9}),
                     0});
    // The larger one has its first row, the smaller one all of its rows: twice the pixels a picture may have.
    for (const auto& [side, rows] : {std::pair{20000, 1}, {4096, 4096}}) {
        // Where a header would hold its size, the chunk before it says 16 × 16.
        const std::string decoy = Bytes({0, 0, 0, 16, 0, 0, 0, 16});
        const std::string data = PngChunk("IDAT", Zlib(std::string(std::size_t(side + 1) * rows, '\0')));
        files.push_back({"a PNG of " + std::to_string(side) + " px whose header is not its first chunk",
                         Png({PngChunk("zzZz", decoy), PngHeader(side, side, 8, 0, false), data}), 0});
        if (side == 4096) files.push_back({"a PNG of 4096 px", Png({PngHeader(side, side, 8, 0, false), data}), 0});
    }
    // A refinement scan walks every coefficient of the picture, yet in arithmetic coding, or where the coefficients
    // are zero, costs almost no bytes: 2.3 MB and 700 bytes once took 4.2 and 1.5 s, 34 KB 0.3 s, and 1.6 MB that
    // refine the first coefficient of each block 0.4 s.
    files.push_back(
        {"an arithmetic JPEG", Jpeg({.isArithmetic = true}, [](int, int) { return PictureFiles::Rgba{}; }), 0});
    files.push_back({"an arithmetic JPEG of 46 refinements", JpegOfRepeatedRefinements(4096, 46, true), 0});
    files.push_back(
        {"an arithmetic JPEG of 46 empty refinements", JpegOfRepeatedRefinements(4096, 46, true, Refined::AllZero), 0});
    files.push_back(
        {"a JPEG of 20 empty refinements", JpegOfRepeatedRefinements(4096, 20, false, Refined::AllZero), 0});
    files.push_back({"a JPEG of 46 refinements of the first coefficient",
                     JpegOfRepeatedRefinements(4096, 46, false, Refined::First), 0});
    std::string scans = Bytes({0xff, 0xd8}) + JpegTables() + JpegFrame(0xc2, 4096, 2048) + JpegScan(0, 0);
    for (int scan = 0; scan < 5000; ++scan) scans += JpegScan(1, 63);
    files.push_back({"a progressive JPEG of 5,000 empty scans", scans + Bytes({0xff, 0xd9}), 0});
    files.push_back(
        {"a PNG with a gigabyte of compressed zeros after its last row", PngWithZerosAfterItsRows(1024), 16});
    // Without the decoder's bounds on side chunks each took 512 MB and more than a second.
    for (const std::string type : {"zTXt", "iCCP"}) {
        const std::string chunk = PngChunk(type, std::string("Side") + '\0' + '\0' + ZlibWithZeros("", 256));
        files.push_back({"a PNG whose " + type + " inflates to 256 MB",
                         Png(
                             2, 2, 8, 0, false, [](int, int) { return Bytes({9}); }, chunk),
                         2});
    }
    return files;
}

TEST(PictureDecoding, HostileFilesShowOnlyWhatTheirDecoderReadsAndStayWithinBounds) {
    for (const Hostile& file : HostileFiles()) {
        const Measured decoded = Decode(file.bytes);
        EXPECT_EQ(decoded.sprite.Size(), Vec2(file.shownSide)) << file.name;
        EXPECT_EQ(decoded.sprite.FrameCount(), file.shownSide > 0 ? 1 : 0) << file.name;
        ExpectWithinBounds(decoded, file.name);
    }
    // Random codes in a hidden frame once crashed the game in about one file of twenty.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Measured decoded = Decode(GifWithHiddenCodes(64, seed));
        EXPECT_EQ(decoded.sprite.Size(), Vec2(4)) << seed;
        EXPECT_EQ(decoded.sprite.FrameCount(), 1) << seed;
        ExpectWithinBounds(decoded, "hidden random codes " + std::to_string(seed));
    }
}

// A pixel that a decoded picture must show in one of its frames, as it was drawn: not yet multiplied by its alpha.
struct Probe {
    int frame, x, y;
    Rgba colour;
};

struct Ordinary {
    std::string name, bytes;
    Vec2 shownSize;
    int frames;
    std::vector<Probe> probes;
    int tolerance = 0;
};

Rgba Shown(const Sprite& sprite, const Probe& probe) {
    const Bitmap& bitmap = sprite.GetPicture()->frames.at(std::size_t(probe.frame)).bitmap;
    const std::uint8_t* pixel = &bitmap.pixels.at((std::size_t(probe.y) * std::size_t(bitmap.width) + probe.x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Rgba Premultiplied(Rgba colour) {
    const auto times = [&](int channel) { return (channel * colour.a + 127) / 255; };
    return {times(colour.r), times(colour.g), times(colour.b), colour.a};
}

std::vector<Probe> EveryPixel(int width, int height, const std::function<Rgba(int x, int y)>& colour) {
    std::vector<Probe> probes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) probes.push_back({0, x, y, colour(x, y)});
    return probes;
}

constexpr Rgba Red{220, 30, 20}, Green{20, 200, 60}, Blue{30, 40, 230}, White{255, 255, 255}, None{0, 0, 0, 0};

// Four quarters of plain colour, so that a lossy picture keeps them away from their edges.
Rgba Quarter(int x, int y, int width, int height) {
    return x < width / 2 ? (y < height / 2 ? Red : Green) : (y < height / 2 ? Blue : White);
}

std::vector<Probe> QuarterCentres(int width, int height) {
    std::vector<Probe> probes;
    for (const int x : {width / 4, width * 3 / 4})
        for (const int y : {height / 4, height * 3 / 4}) probes.push_back({0, x, y, Quarter(x, y, width, height)});
    return probes;
}

std::vector<Ordinary> OrdinaryPngs() {
    const auto alpha = [](int x, int y) { return Rgba{40 * x, 60 * y, 200, 255 - 50 * x}; };
    const auto rainbow = [](int x, int y) { return Rgba{20 * x, 25 * y, 10 * (x + y)}; };
    const std::vector<Rgba> palette{Red, Green, Blue, {0, 0, 0, 0}, {255, 255, 255, 128}};
    const auto inPalette = [](int x, int y) { return (x + 2 * y) % 5; };
    const auto deep = [](int x, int y) { return Rgba{(x * 4000 + 300) >> 8, (y * 5000 + 77) >> 8, 0xab}; };
    std::string colours, opacities;
    for (const Rgba& colour : palette) {
        colours += Bytes({colour.r, colour.g, colour.b});
        opacities += Bytes({colour.a});
    }
    return {
        {"a PNG with alpha",
         Png(5, 3, 8, 6, false,
             [&](int x, int y) {
                 const Rgba c = alpha(x, y);
                 return Bytes({c.r, c.g, c.b, c.a});
             }),
         {5, 3},
         1,
         EveryPixel(5, 3, alpha)},
        {"a PNG of a palette with transparent entries",
         Png(
             7, 4, 8, 3, false, [&](int x, int y) { return Bytes({inPalette(x, y)}); },
             PngChunk("PLTE", colours) + PngChunk("tRNS", opacities)),
         {7, 4},
         1,
         EveryPixel(7, 4, [&](int x, int y) { return palette[std::size_t(inPalette(x, y))]; })},
        {"an interlaced PNG",
         Png(11, 9, 8, 2, true,
             [&](int x, int y) {
                 const Rgba c = rainbow(x, y);
                 return Bytes({c.r, c.g, c.b});
             }),
         {11, 9},
         1,
         EveryPixel(11, 9, rainbow)},
        // Side chunks that the decoder holds too large to read are passed over.
        {"a PNG with a text that inflates to a megabyte, and a colour profile of more",
         Png(
             5, 3, 8, 6, false,
             [&](int x, int y) {
                 const Rgba c = alpha(x, y);
                 return Bytes({c.r, c.g, c.b, c.a});
             },
             PngChunk("iCCP", std::string("Profile") + '\0' + '\0' + ZlibWithZeros("", 2)) +
                 PngChunk("zTXt", std::string("Comment") + '\0' + '\0' + ZlibWithZeros("", 1))),
         {5, 3},
         1,
         EveryPixel(5, 3, alpha)},
        {"a PNG of 16 bits a channel",
         Png(6, 5, 16, 2, false,
             [](int x, int y) {
                 const int red = x * 4000 + 300, green = y * 5000 + 77;
                 return Bytes({red >> 8, red & 0xff, green >> 8, green & 0xff, 0xab, 0xcd});
             }),
         {6, 5},
         1,
         EveryPixel(6, 5, deep),
         1},
    };
}

std::vector<Ordinary> OrdinaryJpegs() {
    const auto quarters = [](int width, int height) {
        return [=](int x, int y) { return Quarter(x, y, width, height); };
    };
    const auto grey = [](int x, int) { return x < 16 ? Rgba{40, 40, 40} : Rgba{200, 200, 200}; };
    return {
        {"a grey JPEG",
         Jpeg({.width = 32, .height = 16, .components = 1}, grey),
         {32, 16},
         1,
         {{0, 8, 8, grey(8, 8)}, {0, 24, 8, grey(24, 8)}},
         6},
        {"a progressive JPEG",
         Jpeg({.width = 64, .height = 48, .isProgressive = true}, quarters(64, 48)),
         {64, 48},
         1,
         QuarterCentres(64, 48),
         12},
        // A camera held on its side, or upside down, says how the photo is to be turned.
        {"a photo taken turned to the right",
         Jpeg({.width = 64, .height = 32, .orientation = 6}, quarters(64, 32)),
         {32, 64},
         1,
         {{0, 8, 16, Green}, {0, 24, 16, Red}, {0, 8, 48, White}, {0, 24, 48, Blue}},
         12},
        {"a photo taken turned to the left",
         Jpeg({.width = 64, .height = 32, .orientation = 8}, quarters(64, 32)),
         {32, 64},
         1,
         {{0, 8, 16, Blue}, {0, 24, 16, White}, {0, 8, 48, Red}, {0, 24, 48, Green}},
         12},
        {"a photo taken upside down and mirrored",
         Jpeg({.width = 64, .height = 32, .orientation = 4}, quarters(64, 32)),
         {64, 32},
         1,
         {{0, 16, 8, Green}, {0, 48, 8, White}, {0, 16, 24, Red}, {0, 48, 24, Blue}},
         12},
        {"a CMYK JPEG with inverted ink",
         Jpeg({.width = 32, .height = 32, .components = 4}, quarters(32, 32)),
         {32, 32},
         1,
         QuarterCentres(32, 32),
         12},
        {"a CMYK JPEG",
         Jpeg({.width = 32, .height = 32, .components = 4, .isInverted = false}, quarters(32, 32)),
         {32, 32},
         1,
         QuarterCentres(32, 32),
         12},
        // Larger than a picture may be decoded whole, so it is decoded at a quarter of its size.
        {"a camera's photo",
         Jpeg({.width = 4032, .height = 3024}, quarters(4032, 3024)),
         {512, 384},
         1,
         QuarterCentres(512, 384),
         12},
        {"a progressive camera's photo",
         Jpeg({.width = 4032, .height = 3024, .isProgressive = true}, quarters(4032, 3024)),
         {512, 384},
         1,
         QuarterCentres(512, 384),
         12},
        // Its coefficients are what the JPEG library may hold at most.
        {"the largest progressive photo, in full colour",
         Jpeg({.width = 4096, .height = 4000, .isProgressive = true, .isFullColour = true}, quarters(4096, 4000)),
         {512, 500},
         1,
         QuarterCentres(512, 500),
         12},
    };
}

std::vector<Ordinary> OrdinaryGifs() {
    const std::vector<Rgba> palette{None, Red, Green, Blue, White};
    const auto pixels = [](int count, int index) { return std::vector<int>(std::size_t(count), index); };
    const GifFrame fullRed{.width = 4, .height = 4, .indices = pixels(16, 1)};
    return {
        {"a GIF87a",
         Gif("GIF87a", 3, 2, palette, {{.width = 3, .height = 2, .indices = {1, 2, 3, 4, 3, 2}}}),
         {3, 2},
         1,
         {{0, 0, 0, Red}, {0, 1, 0, Green}, {0, 2, 0, Blue}, {0, 0, 1, White}, {0, 2, 1, Green}}},
        {"an animated GIF with transparency",
         Gif("GIF89a", 4, 4, palette,
             {fullRed,
              {.width = 4,
               .height = 4,
               .indices = {0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 3, 3},
               .transparent = 0,
               .centiseconds = 20}}),
         {4, 4},
         2,
         {{0, 2, 0, Red}, {1, 0, 0, Red}, {1, 2, 3, Blue}}},
        {"an optimised GIF, each frame drawn over the last",
         Gif("GIF89a", 4, 4, palette,
             {fullRed, {.left = 1, .top = 1, .width = 2, .height = 2, .indices = pixels(4, 4)}}),
         {4, 4},
         2,
         {{1, 0, 0, Red}, {1, 1, 1, White}, {1, 2, 2, White}, {1, 3, 3, Red}}},
        {"a GIF whose frame clears its place, and one whose frame is put back",
         Gif("GIF89a", 4, 4, palette,
             {{.width = 4, .height = 4, .indices = pixels(16, 2)},
              {.width = 2, .height = 2, .indices = pixels(4, 4), .disposal = 3},
              {.left = 3, .top = 3, .width = 1, .height = 1, .indices = {3}, .disposal = 2},
              {.left = 3, .top = 0, .width = 1, .height = 1, .indices = {1}}}),
         {4, 4},
         4,
         {{1, 0, 0, White}, {2, 0, 0, Green}, {2, 3, 3, Blue}, {3, 3, 3, None}, {3, 3, 0, Red}, {3, 1, 1, Green}}},
        {"a GIF whose frames reach past its screen, and one of no width",
         Gif("GIF89a", 4, 4, palette,
             {{.left = 2, .top = 1, .width = 4, .height = 4, .indices = pixels(16, 4)},
              {.width = 0, .height = 4},
              {.left = 0, .top = 3, .width = 1, .height = 1, .indices = {3}},
              {.left = 6, .top = 0, .width = 2, .height = 2, .indices = pixels(4, 1), .disposal = 3}}),
         {4, 4},
         3,
         {{0, 1, 0, None},
          {0, 2, 1, White},
          {0, 3, 3, White},
          {0, 1, 3, None},
          {1, 0, 3, Blue},
          {1, 3, 3, White},
          {2, 0, 3, Blue}}},
        {"a GIF whose frames end without an end code, one before its last pixel",
         Gif("GIF89a", 4, 4, palette,
             {{.width = 4, .height = 4, .indices = pixels(16, 1), .hasEndCode = false},
              {.width = 4, .height = 4, .indices = pixels(8, 2), .hasEndCode = false}}),
         {4, 4},
         2,
         {{0, 3, 3, Red}, {1, 0, 0, Green}, {1, 3, 1, Green}, {1, 0, 2, Red}, {1, 3, 3, Red}}},
        // An index past the colours draws nothing, rather than a colour read from beyond them.
        {"a GIF with an index past its colours",
         Gif("GIF89a", 2, 1, {Red, Green}, {{.width = 2, .height = 1, .indices = {1, 3}}}),
         {2, 1},
         1,
         {{0, 0, 0, Green}, {0, 1, 0, None}}},
        {"a GIF whose first frame was cropped to less than its screen",
         Gif("GIF89a", 6, 6, palette,
             {{.left = 2, .top = 2, .width = 2, .height = 2, .indices = pixels(4, 1)},
              {.width = 6, .height = 6, .indices = pixels(36, 3)}}),
         {6, 6},
         2,
         {{0, 0, 0, None}, {0, 2, 2, Red}, {0, 3, 3, Red}, {1, 0, 0, Blue}, {1, 5, 5, Blue}}},
    };
}

TEST(PictureDecoding, OrdinaryFilesShowAtTheirSizeInTheirColours) {
    for (const auto& kind : {OrdinaryPngs(), OrdinaryJpegs(), OrdinaryGifs()}) {
        for (const Ordinary& file : kind) {
            const Measured decoded = Decode(file.bytes);
            EXPECT_TRUE(decoded.sprite) << file.name;
            if (!decoded.sprite) continue;
            EXPECT_EQ(decoded.sprite.Size(), file.shownSize) << file.name;
            EXPECT_EQ(decoded.sprite.FrameCount(), file.frames) << file.name;
            ExpectWithinBounds(decoded, file.name);
            for (const Probe& probe : file.probes) {
                const Rgba shown = Shown(decoded.sprite, probe), wanted = Premultiplied(probe.colour);
                const int off = std::max({std::abs(shown.r - wanted.r), std::abs(shown.g - wanted.g),
                                          std::abs(shown.b - wanted.b), std::abs(shown.a - wanted.a)});
                EXPECT_LE(off, file.tolerance)
                    << file.name << ", frame " << probe.frame << " at " << probe.x << ", " << probe.y << ": " << shown.r
                    << " " << shown.g << " " << shown.b << " " << shown.a;
            }
        }
    }
    const Sprite animation = Sprite::Decode(OrdinaryGifs()[1].bytes);
    EXPECT_THAT(animation.GetPicture()->frames,
                testing::ElementsAre(testing::Field(&Picture::Frame::seconds, testing::FloatEq(0.1f)),
                                     testing::Field(&Picture::Frame::seconds, testing::FloatEq(0.2f))));
}

}

// Animations as an ordinary image library writes them, each frame whole, each lasting a tenth of a second.
std::string Animation(int side, int frames) {
    std::vector<GifFrame> all;
    for (int frame = 0; frame < frames; ++frame)
        all.push_back(
            {.width = side, .height = side, .indices = std::vector<int>(std::size_t(side) * side, frame % 4)});
    return Gif("GIF89a", side, side, {Red, Green, Blue, White}, all, 0);
}

// Once refused, or shown standing still, or for half a second of three.
TEST(PictureDecoding, AnimationsPlayAsLongAsTheyLastAtTheSizeTheyAreDrawn) {
    const std::vector<Rgba> colours{Red, Green, Blue, White};
    for (const auto& [side, frames] : {std::pair{512, 33}, {240, 146}, {480, 20}, {256, 30}}) {
        const std::string name = std::to_string(side) + " px in " + std::to_string(frames) + " frames";
        const Measured decoded = Decode(Animation(side, frames));
        ASSERT_TRUE(decoded.sprite) << name;
        ExpectWithinBounds(decoded, name);
        EXPECT_EQ(decoded.sprite.Size(), Vec2(std::min(side, 512))) << name;
        const std::vector<Picture::Frame>& kept = decoded.sprite.GetPicture()->frames;
        EXPECT_GE(kept.size(), std::min<std::size_t>(std::size_t(frames), 30)) << name;
        // A kept frame shows the first of those it stands for, and lasts as long as all of them.
        const std::size_t every = (std::size_t(frames) + kept.size() - 1) / kept.size();
        double seconds = 0;
        for (std::size_t frame = 0; frame < kept.size(); ++frame) {
            EXPECT_LE(std::max(kept[frame].bitmap.width, kept[frame].bitmap.height), 160) << name;
            EXPECT_EQ(Shown(decoded.sprite, {int(frame), 0, 0}), colours[frame * every % 4]) << name << ", " << frame;
            seconds += kept[frame].seconds;
        }
        EXPECT_NEAR(seconds, frames / 10.0, 1e-3) << name;
    }
    // Each frame of a large screen costs its pixels: the file ends where the bound was reached, and plays that long.
    const Measured bounded = Decode(
        Gif("GIF89a", 2048, 2048, colours, std::vector<GifFrame>(20, {.width = 1, .height = 1, .indices = {1}}), 0));
    ASSERT_TRUE(bounded.sprite);
    ExpectWithinBounds(bounded, "a GIF of 20 frames of 2048 px");
    double seconds = 0;
    for (const Picture::Frame& frame : bounded.sprite.GetPicture()->frames) seconds += frame.seconds;
    EXPECT_GT(bounded.sprite.FrameCount(), 1);
    EXPECT_NEAR(seconds, bounded.sprite.FrameCount() / 10.0, 1e-3);
    EXPECT_LT(seconds, 2 - 0.05);
}

// A frame whose place is put back after it saves only that place: a screen of 4,096 × 2,048 is 32 MB, and saving
// all of it once took 65 MB.
TEST(PictureDecoding, AFrameThatIsPutBackSavesOnlyItsPlace) {
    if (!HeapPeak::IsMeasured()) GTEST_SKIP() << "only the address checker sees every allocation";
    const Measured decoded = Decode(Gif("GIF89a", 4096, 2048, {None, Red},
                                        {{.width = 1, .height = 1, .indices = {1}, .disposal = 3},
                                         {.left = 1, .width = 1, .height = 1, .indices = {1}}}));
    ASSERT_TRUE(decoded.sprite);
    EXPECT_EQ(decoded.sprite.FrameCount(), 2);
    EXPECT_LT(decoded.heapMegabytes, 32 + 4);
}

// Whichever way a decode ends, what its library allocated is freed: here the rows that the JPEG is decoded into, at
// half its size, cannot be had.
TEST(PictureDecoding, ADecodeThatRunsOutOfMemoryLeavesNothingHeld) {
    if (!HeapPeak::IsMeasured()) GTEST_SKIP() << "only the address checker sees every allocation";
    const std::string photo =
        Jpeg({.width = 1024, .height = 768}, [](int x, int y) { return Quarter(x, y, 1024, 768); });
    const HeapPeak heap;
    failingFrom = std::size_t(512) * 384 * 4;
    EXPECT_THROW(Sprite::Decode(photo), std::bad_alloc);
    failingFrom = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(heap.Bytes(), 0);
}

// An animation plays as many times as its file says, and stays on its last frame after that.
TEST(PictureDecoding, AnimationsPlayAsOftenAsTheirFileSays) {
    const std::vector<GifFrame> frames(2, {.width = 1, .height = 1, .indices = {1}});
    for (const auto& [loops, plays] : {std::pair{std::optional<int>(), 1}, {0, 0}, {2, 3}}) {
        const Sprite animation = Sprite::Decode(Gif("GIF89a", 1, 1, {None, Red}, frames, loops));
        ASSERT_TRUE(animation) << plays;
        const Picture& picture = *animation.GetPicture();
        EXPECT_EQ(picture.plays, plays);
        EXPECT_EQ(picture.FrameAt(0.15), 1u) << plays;
        EXPECT_EQ(picture.FrameAt(0.2 * 3 + 0.05), plays == 0 ? 0u : 1u) << plays;
        EXPECT_EQ(picture.FrameAt(0.2 * 2 + 0.05), plays == 1 ? 1u : 0u) << plays;
    }
}

// A picture shown smaller mixes each pixel with its neighbours. Only what is seen may mix, as much as it is seen, so
// the colour beneath transparent pixels, white or black as a painting program leaves it, must not show at an edge.
TEST(PictureDecoding, ShrunkEdgesShowOnlyTheColourOfTheShape) {
    constexpr int Side = 1000;
    // Rings, whose edges cross the shown pixels at every angle.
    const auto isShape = [](int x, int y) { return int(std::hypot(x - 480, y - 530) / 27.3) % 2 == 0; };
    for (const Rgba beneath : {Rgba{255, 255, 255, 0}, Rgba{0, 0, 0, 0}}) {
        const Sprite shown = Sprite::Decode(Png(Side, Side, 8, 6, false, [&](int x, int y) {
            const Rgba c = isShape(x, y) ? Red : beneath;
            return Bytes({c.r, c.g, c.b, c.a});
        }));
        ASSERT_TRUE(shown);
        const Bitmap& bitmap = shown.GetPicture()->frames.at(0).bitmap;
        ASSERT_EQ(bitmap.width, 512);
        int edges = 0, off = 0;
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
            const int alpha = bitmap.pixels[at + 3];
            edges += alpha > 0 && alpha < 255;
            const Rgba wanted = Premultiplied({Red.r, Red.g, Red.b, alpha});
            off += std::abs(bitmap.pixels[at] - wanted.r) > 2 || std::abs(bitmap.pixels[at + 1] - wanted.g) > 2 ||
                   std::abs(bitmap.pixels[at + 2] - wanted.b) > 2;
        }
        EXPECT_GT(edges, 1000) << beneath.r;
        EXPECT_EQ(off, 0) << "of " << edges << " edge pixels, over " << beneath.r;
    }
}
