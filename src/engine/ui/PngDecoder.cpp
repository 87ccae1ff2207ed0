#include "engine/ui/PngDecoder.h"

#include <spng.h>

#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

// Texts, profiles and other side chunks of a PNG are not shown; these keep them from costing much. Their number the
// decoder bounds by itself.
constexpr std::size_t MaxPngChunk = 1 << 20, MaxPngChunkCache = 4 << 20;

}

std::shared_ptr<Picture> PngDecoder::Decode(std::string_view bytes) {
    const std::unique_ptr<spng_ctx, decltype([](spng_ctx* c) { spng_ctx_free(c); })> png(spng_ctx_new(0));
    if (!png) return nullptr;
    spng_ihdr header{};
    std::size_t length = 0;
    if (spng_set_image_limits(png.get(), Raster::MaxSide, Raster::MaxSide) ||
        spng_set_chunk_limits(png.get(), MaxPngChunk, MaxPngChunkCache) ||
        spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) || spng_get_ihdr(png.get(), &header) ||
        !Raster::IsReasonable(header.width, header.height) ||
        spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length))
        return nullptr;
    Raster raster;
    raster.Resize(int(header.width), int(header.height));
    if (length != raster.Pixels().size()) return nullptr;
    // Decoded row by row, so that nothing is inflated once the last row is had.
    if (spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
        return nullptr;
    int error = 0;
    spng_row_info row{};
    do {
        if (spng_get_row_info(png.get(), &row)) return nullptr;
        error = spng_decode_row(png.get(), raster.Row(int(row.row_num)), std::size_t(raster.Width()) * 4);
    } while (error == SPNG_OK);
    if (error != SPNG_EOI) return nullptr;
    return raster.Still(Raster::ShownSize(raster.Width(), raster.Height()));
}

}
