#include "engine/ui/JpegDecoder.h"

// The JPEG library's header needs the standard input and output declared first.
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <string_view>

#include "engine/ui/Raster.h"

inline namespace engine {
namespace {

// A progressive JPEG needs about ten scans; each one more walks the whole picture again.
constexpr int MaxJpegScans = 48;
// What all the scans of a file may decode together, in coefficients, each counted once for each scan that walks it:
// every coefficient of the largest picture in three colours, four times over, 201 million. A progressive photo walks
// each two or three times, which for the largest, of 4,096 × 4,096 unsubsampled, makes 117 million. A scan may cost
// almost no bytes, so a file's length does not bound it.
constexpr std::int64_t MaxJpegCoefficients = 4 * 3 * Raster::MaxSide * Raster::MaxSide;
// Each block of 8 × 8 that a scan walks costs as much as a few dozen of its coefficients, however few of them the scan
// holds: all the blocks of the largest picture in three colours, eight times over. A progressive photo walks its
// blocks of brightness six times and those of colour four.
constexpr std::int64_t MaxJpegBlocks = 8 * 3 * Raster::MaxSide * Raster::MaxSide / 64;
// What the JPEG library may hold at once: the coefficients of a progressive camera photo fit, even unsubsampled.
constexpr long MaxJpegMemory = 96L << 20;

struct JpegGuard {
    // First, so that the library's pointer to it leads here.
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    jpeg_progress_mgr progress{};
    bool isReadingScans = false;
    std::int64_t blocks = 0, coefficients = 0;
};

[[noreturn]] void EscapeJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegGuard*>(info->err)->escape, 1);
}

// The library comes by here before it reads each row of blocks of a scan, which is where a file of endless scans, or
// of scans that cost more than their bytes, is stopped. The rows of a file of one scan are its output rows, which its
// size bounds.
void WatchJpegScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto& guard = *reinterpret_cast<JpegGuard*>(common->err);
    if (info->input_scan_number > MaxJpegScans) EscapeJpeg(common);
    if (!guard.isReadingScans || info->comps_in_scan < 1) return;
    const jpeg_component_info& only = *info->cur_comp_info[0];
    const std::int64_t blocks = info->comps_in_scan > 1 ? std::int64_t(info->MCUs_per_row) * info->blocks_in_MCU
                                                        : std::int64_t(only.width_in_blocks) * only.v_samp_factor;
    guard.blocks += blocks;
    guard.coefficients += blocks * (std::max(info->Se - info->Ss, 0) + 1);
    if (guard.blocks > MaxJpegBlocks || guard.coefficients > MaxJpegCoefficients) EscapeJpeg(common);
}

// How the photo is to be turned to be seen upright, 1 to 8, from the camera's data that the library kept; 1 where
// they do not say. The directory of the first picture holds it, in the byte order that the data name.
int Orientation(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const std::string_view data(reinterpret_cast<const char*>(marker->data), marker->data_length);
        if (marker->marker != JPEG_APP0 + 1 || !data.starts_with(std::string_view("Exif\0\0", 6))) continue;
        const std::string_view tiff = data.substr(6);
        if (tiff.size() < 8 || (!tiff.starts_with("II") && !tiff.starts_with("MM"))) return 1;
        const bool isLittle = tiff[0] == 'I';
        const auto number = [&](std::size_t at, int bytes) -> std::int64_t {
            if (at > tiff.size() || tiff.size() - at < std::size_t(bytes)) return -1;
            std::int64_t value = 0;
            for (int i = 0; i < bytes; ++i)
                value |= std::int64_t(std::uint8_t(tiff[at + std::size_t(i)])) << 8 * (isLittle ? i : bytes - 1 - i);
            return value;
        };
        const std::int64_t directory = number(4, 4),
                           entries = number(std::size_t(std::max<std::int64_t>(directory, 0)), 2);
        if (directory < 8 || entries < 0) return 1;
        for (std::int64_t entry = 0; entry < entries; ++entry) {
            const auto at = std::size_t(directory + 2 + entry * 12);
            const std::int64_t tag = number(at, 2);
            if (tag < 0) return 1;
            const std::int64_t value = number(at + 8, 2);
            if (tag == 0x0112 && number(at + 2, 2) == 3) return value >= 1 && value <= 8 ? int(value) : 1;
        }
        return 1;
    }
    return 1;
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
    // The start of the camera's data, where its orientation lies, and no more of each of them.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 4096);
    // Arithmetic coding lets a scan cost almost nothing in bytes and much in work, and browsers do not decode it.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.arith_code) return false;
    width = int(std::min<JDIMENSION>(info.image_width, Raster::MaxSide + 1));
    height = int(std::min<JDIMENSION>(info.image_height, Raster::MaxSide + 1));
    if (width < 1 || height < 1 || width > Raster::MaxSide || height > Raster::MaxSide) return false;

    // The smallest of the library's scales, in eighths, that is not smaller than the shown size.
    const int longer = std::max(width, height);
    info.scale_denom = 8;
    info.scale_num = 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        if ((longer * eighths + 7) / 8 >= Raster::MaxShownSide) {
            info.scale_num = eighths;
            break;
        }
    }
    const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&info);
    if (!Raster::IsReasonable(info.output_width, info.output_height) || info.output_components != 4) return false;
    raster.Resize(int(info.output_width), int(info.output_height));

    // A file of several scans is read whole here, before its first row is had.
    guard.isReadingScans = jpeg_has_multiple_scans(&info);
    jpeg_start_decompress(&info);
    guard.isReadingScans = false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = raster.Row(int(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    if (isInk) {
        // Print tools write their ink inverted, 255 for none, and say so with Adobe's marker.
        const bool isInverted = info.saw_Adobe_marker;
        std::vector<std::uint8_t>& pixels = raster.Pixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            std::uint8_t* pixel = &pixels[i];
            const int black = isInverted ? pixel[3] : 255 - pixel[3];
            for (int c = 0; c < 3; ++c)
                pixel[c] = std::uint8_t(((isInverted ? pixel[c] : 255 - pixel[c]) * black + 127) / 255);
            pixel[3] = 255;
        }
    }
    return true;
}

}

std::shared_ptr<Picture> JpegDecoder::Decode(std::string_view bytes) {
    jpeg_decompress_struct info{};
    // Whichever way the decode ends, by a return, the library's escape or a throw, the library's memory goes with it.
    // Before it was created, the library finds nothing to free.
    const std::unique_ptr<jpeg_decompress_struct,
                          decltype([](jpeg_decompress_struct* i) { jpeg_destroy_decompress(i); })>
        destroy(&info);
    JpegGuard guard;
    info.err = jpeg_std_error(&guard.manager);
    guard.manager.error_exit = EscapeJpeg;
    guard.manager.output_message = [](j_common_ptr) {};
    guard.progress.progress_monitor = WatchJpegScans;
    Raster raster;
    int width = 0, height = 0;
    if (!ReadJpeg(info, guard, bytes, raster, width, height)) return nullptr;
    const int orientation = Orientation(info);
    if (orientation == 1) return raster.Still(Raster::ShownSize(width, height));
    return raster.Oriented(orientation)
        .Still(orientation >= 5 ? Raster::ShownSize(height, width) : Raster::ShownSize(width, height));
}

}
