#include "engine/ui/PngDecoder.h"

#include <spng.h>

#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

// Texts, profiles and other side chunks of a PNG are not shown; these keep them from costing much. Their number the
// decoder bounds by itself.
constexpr std::size_t MaxPngChunk = 1 << 20, MaxPngChunkCache = 4 << 20;

// The picture, or the decoder's error.
std::shared_ptr<Picture> Read(std::string_view bytes, int& error) {
    const std::unique_ptr<spng_ctx, decltype([](spng_ctx* c) { spng_ctx_free(c); })> png(spng_ctx_new(0));
    if (!png) return nullptr;
    spng_ihdr header{};
    std::size_t length = 0;
    if ((error = spng_set_image_limits(png.get(), Raster::MaxSide, Raster::MaxSide)) ||
        (error = spng_set_chunk_limits(png.get(), MaxPngChunk, MaxPngChunkCache)) ||
        (error = spng_set_png_buffer(png.get(), bytes.data(), bytes.size())) ||
        (error = spng_get_ihdr(png.get(), &header)) || !Raster::IsReasonable(header.width, header.height) ||
        (error = spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length)))
        return nullptr;
    Raster raster;
    raster.Resize(int(header.width), int(header.height));
    if (length != raster.Pixels().size()) return nullptr;
    // Decoded row by row, so that nothing is inflated once the last row is had.
    if ((error = spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)))
        return nullptr;
    spng_row_info row{};
    do {
        if ((error = spng_get_row_info(png.get(), &row))) return nullptr;
        error = spng_decode_row(png.get(), raster.Row(int(row.row_num)), std::size_t(raster.Width()) * 4);
    } while (error == SPNG_OK);
    if (error != SPNG_EOI) return nullptr;
    return raster.Still(Raster::ShownSize(raster.Width(), raster.Height()));
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | std::uint8_t(byte);
    return value;
}

// The file without its compressed texts and colour profiles, which the decoder refuses whole where they inflate past
// its bounds, as if they had never been there. Nothing is measured here: the decoder reads all that stays, and where
// these lengths do not lead from chunk to chunk, the rest stays as it is.
std::string WithoutCompressedSideChunks(std::string_view bytes) {
    constexpr std::size_t Signature = 8, Framing = 12;
    std::string kept(bytes.substr(0, Signature));
    std::size_t at = Signature;
    while (at + Framing <= bytes.size()) {
        const std::size_t length = BigEndian(bytes.substr(at));
        if (length > bytes.size() - at - Framing) break;
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type != "zTXt" && type != "iTXt" && type != "iCCP") kept += bytes.substr(at, Framing + length);
        at += Framing + length;
    }
    return kept += bytes.substr(at);
}

}

std::shared_ptr<Picture> PngDecoder::Decode(std::string_view bytes) {
    int error = 0;
    auto picture = Read(bytes, error);
    if (!picture && error == SPNG_ECHUNK_LIMITS) picture = Read(WithoutCompressedSideChunks(bytes), error);
    return picture;
}

}
