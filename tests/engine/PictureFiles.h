#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures made byte by byte for the decoders' tests: ordinary ones of each kind, and ones built to mislead a reader
// that takes their bytes otherwise than the decoder does.
namespace PictureFiles {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

std::string Bytes(std::initializer_list<int> values);

// PNG. A sample gives the stored bytes of the pixel at x, y, in the file's own colour type and depth.
using PngSample = std::function<std::string(int x, int y)>;
std::string PngChunk(std::string_view type, std::string_view data);
std::string PngHeader(int width, int height, int bitDepth, int colourType, bool interlaced);
// Filtered rows, in the seven passes of an interlaced picture where it is one.
std::string PngRows(int width, int height, bool interlaced, const PngSample& sample);
std::string Zlib(std::string_view raw);
// The signature, the chunks as they are given, and the end.
std::string Png(const std::vector<std::string>& chunks);
std::string Png(int width, int height, int bitDepth, int colourType, bool interlaced, const PngSample& sample,
                const std::string& sideChunks = "");
// The raw bytes compressed, and after them that many megabytes of zeros, which cost almost no bytes.
std::string ZlibWithZeros(std::string_view raw, int megabytes);
// A small picture whose compressed data go on after its last row, with that many megabytes more of zeros.
std::string PngWithZerosAfterItsRows(int megabytes);

// JPEG, through the library's own encoder. Components are 1 (grey), 3 (colour) or 4 (ink, written inverted with a
// marker that says so where isInverted).
struct JpegShape {
    int width = 16, height = 16, components = 3;
    bool isProgressive = false, isInverted = true, isFullColour = false, isArithmetic = false;
    // Where it is not 0, how the picture is to be turned to be seen upright, as a camera writes it beside the photo.
    int orientation = 0;
};
std::string Jpeg(const JpegShape& shape, const std::function<Rgba(int x, int y)>& colour);
// A grey progressive picture whose first scans make its coefficients what is given, after which one refinement scan
// comes that many times over: the decoder walks every block again for each, and only warns of them. The scans refine
// every coefficient but the first, non-zero or zero, or the first alone.
enum class Refined { AllNonZero, AllZero, First };
std::string JpegOfRepeatedRefinements(int side, int repeats, bool isArithmetic, Refined refined = Refined::AllNonZero);
// Built by hand: a grey baseline frame of that size, its tables, and an empty scan.
std::string JpegFrame(int marker, int width, int height);
std::string JpegTables();
std::string JpegScan(int first, int last);

// GIF, coded with codes of nine bits, the table cleared before they would grow.
struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<int> indices;
    int disposal = 0, transparent = -1, centiseconds = 10;
    std::vector<Rgba> colours;
    bool hasEndCode = true;
};
std::string GifCodes(const std::vector<int>& indices, bool hasEndCode = true);
// The codes in data blocks of at most 255 bytes, and the empty block that ends them.
std::string GifBlocks(std::string_view packed);
// Plays that many times more after the first where loops is given, 0 for ever.
std::string Gif(std::string_view version, int width, int height, const std::vector<Rgba>& colours,
                const std::vector<GifFrame>& frames, std::optional<int> loops = std::nullopt);
// A GIF of 4 × 4 whose one frame's data go on, after its last pixel, with blocks whose length byte reads as the start
// of a frame of side × side, to a reader that looks for that byte.
std::string GifWithHiddenFrames(int count, int side);
// The same with one hidden frame of codes drawn from the seed.
std::string GifWithHiddenCodes(int side, unsigned seed);
}
