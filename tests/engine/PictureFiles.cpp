#include "PictureFiles.h"

#include <zlib.h>

// The JPEG library's header needs the standard input and output declared first.
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>

namespace PictureFiles {
namespace {

std::string BigEndian32(std::uint32_t value) {
    return Bytes({int(value >> 24), int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)});
}

std::string LittleEndian16(int value) {
    return Bytes({value & 0xff, value >> 8 & 0xff});
}

std::string Deflated(z_stream& stream, std::string_view input, int flush) {
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    do {
        char buffer[1 << 16];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
    return out;
}

// The data in chunks of a megabyte, as encoders split it.
std::string PngData(std::string_view compressed) {
    std::string chunks;
    for (std::size_t at = 0; at < compressed.size(); at += 1 << 20)
        chunks += PngChunk("IDAT", compressed.substr(at, 1 << 20));
    return chunks;
}

std::string Palette(const std::vector<Rgba>& colours, int entries) {
    std::string table;
    for (int i = 0; i < entries; ++i) {
        const Rgba colour = i < int(colours.size()) ? colours[i] : Rgba{};
        table += Bytes({colour.r, colour.g, colour.b});
    }
    return table;
}

// The exponent of a palette that holds that many colours, as a GIF names it.
int PaletteBits(std::size_t colours) {
    int bits = 1;
    while ((std::size_t(1) << bits) < colours) ++bits;
    return bits;
}

// A GIF of 4 × 4 and one frame, before the empty block that ends the frame's data, and the end of the file.
std::string VisibleFrameBeforeItsEnd() {
    std::string file = Gif("GIF89a", 4, 4, {{0, 0, 0}, {255, 255, 255}},
                           {{.width = 4, .height = 4, .indices = std::vector<int>(16, 1)}});
    file.resize(file.size() - 2);
    return file;
}

// What follows a ',' in a frame that a reader finds by looking for that byte: its place and its code size.
std::string HiddenPlace(int side, int codeBits) {
    return LittleEndian16(0) + LittleEndian16(0) + LittleEndian16(side) + LittleEndian16(side) + Bytes({0, codeBits});
}

}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += char(value);
    return bytes;
}

std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()));
    return BigEndian32(std::uint32_t(data.size())) + typed + BigEndian32(std::uint32_t(crc));
}

std::string PngHeader(int width, int height, int bitDepth, int colourType, bool interlaced) {
    return PngChunk("IHDR",
                    BigEndian32(width) + BigEndian32(height) + Bytes({bitDepth, colourType, 0, 0, interlaced ? 1 : 0}));
}

std::string PngRows(int width, int height, bool interlaced, const PngSample& sample) {
    struct Pass {
        int x, y, dx, dy;
    };
    const std::vector<Pass> passes = interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : passes) {
        if (pass.x >= width || pass.y >= height) continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            rows += '\0';
            for (int x = pass.x; x < width; x += pass.dx) rows += sample(x, y);
        }
    }
    return rows;
}

std::string Zlib(std::string_view raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

std::string Png(const std::vector<std::string>& chunks) {
    std::string file = "\x89PNG\r\n\x1A\n";
    for (const std::string& chunk : chunks) file += chunk;
    return file + PngChunk("IEND", "");
}

std::string Png(int width, int height, int bitDepth, int colourType, bool interlaced, const PngSample& sample,
                const std::string& sideChunks) {
    return Png({PngHeader(width, height, bitDepth, colourType, interlaced), sideChunks,
                PngData(Zlib(PngRows(width, height, interlaced, sample)))});
}

std::string ZlibWithZeros(std::string_view raw, int megabytes) {
    const std::string zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit(&stream, 9);
    // Each part ends on a whole byte, so that the last one, which refers only to the zeros before it, can be repeated.
    std::string data = Deflated(stream, raw, Z_FULL_FLUSH);
    data += Deflated(stream, zeros, Z_FULL_FLUSH);
    const std::string moreZeros = Deflated(stream, zeros, Z_FULL_FLUSH);
    deflateEnd(&stream);
    auto adler = adler32(adler32(1, reinterpret_cast<const Bytef*>(raw.data()), uInt(raw.size())),
                         reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    const auto zerosAdler = adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    for (int megabyte = 1; megabyte < megabytes; ++megabyte) {
        data += moreZeros;
        adler = adler32_combine(adler, zerosAdler, z_off_t(zeros.size()));
    }
    // An empty last block, and the check of all that came before.
    return data + Bytes({0x03, 0x00}) + BigEndian32(std::uint32_t(adler));
}

std::string PngWithZerosAfterItsRows(int megabytes) {
    const std::string rows = PngRows(16, 16, false, [](int x, int y) { return Bytes({1 + x + y}); });
    return Png({PngHeader(16, 16, 8, 0, false), PngData(ZlibWithZeros(rows, megabytes))});
}

std::string Jpeg(const JpegShape& shape, const std::function<Rgba(int x, int y)>& colour) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(shape.width);
    info.image_height = JDIMENSION(shape.height);
    info.input_components = shape.components;
    info.in_color_space = shape.components == 1 ? JCS_GRAYSCALE : shape.components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (shape.isFullColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    info.arith_code = shape.isArithmetic ? TRUE : FALSE;
    if (shape.components == 4) info.write_Adobe_marker = shape.isInverted ? TRUE : FALSE;
    if (shape.isProgressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    if (shape.orientation != 0) {
        // A big-endian TIFF header, and its first directory of one entry: a short, the orientation.
        const std::string exif = std::string("Exif\0\0MM\0*", 10) + BigEndian32(8) + Bytes({0, 1, 0x01, 0x12, 0, 3}) +
                                 BigEndian32(1) + Bytes({0, shape.orientation, 0, 0}) + BigEndian32(0);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), unsigned(exif.size()));
    }
    std::vector<JSAMPLE> row(std::size_t(shape.width) * std::size_t(shape.components));
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < shape.width; ++x) {
            const Rgba c = colour(x, y);
            JSAMPLE* out = &row[std::size_t(x) * std::size_t(shape.components)];
            if (shape.components == 1) {
                out[0] = JSAMPLE(c.r);
            } else if (shape.components == 3) {
                std::tie(out[0], out[1], out[2]) = std::tuple(JSAMPLE(c.r), JSAMPLE(c.g), JSAMPLE(c.b));
            } else {
                // As much black as the brightest channel leaves, and of each ink what its channel lacks of that.
                const int brightest = std::max({c.r, c.g, c.b});
                const auto ink = [&](int channel) { return brightest ? 255 * (brightest - channel) / brightest : 0; };
                const int inks[4]{ink(c.r), ink(c.g), ink(c.b), 255 - brightest};
                for (int i = 0; i < 4; ++i) out[i] = JSAMPLE(shape.isInverted ? 255 - inks[i] : inks[i]);
            }
        }
        JSAMPROW rows[1]{row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

std::string JpegOfRepeatedRefinements(int side, int repeats, bool isArithmetic, Refined refined) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = info.image_height = JDIMENSION(side);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    info.arith_code = isArithmetic ? TRUE : FALSE;
    // The DC, then every AC coefficient but its lowest bit, then that bit: the scan that is repeated. Or the DC but
    // its lowest bit, then that bit.
    static jpeg_scan_info scans[3]{{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {0}, 1, 63, 1, 0}};
    static jpeg_scan_info firstScans[2]{{1, {0}, 0, 0, 0, 1}, {1, {0}, 0, 0, 1, 0}};
    info.scan_info = refined == Refined::First ? firstScans : scans;
    info.num_scans = refined == Refined::First ? 2 : 3;
    const auto blocks = JDIMENSION((side + 7) / 8);
    const auto common = reinterpret_cast<j_common_ptr>(&info);
    jvirt_barray_ptr coefficients[1]{info.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, blocks, blocks, 1)};
    info.mem->realize_virt_arrays(common);
    for (JDIMENSION row = 0; row < blocks; ++row) {
        JBLOCKARRAY line = info.mem->access_virt_barray(common, coefficients[0], row, 1, TRUE);
        for (JDIMENSION block = 0; block < blocks; ++block) {
            line[0][block][0] = JCOEF(refined == Refined::First ? block % 7 * 3 + 1 : 0);
            for (int k = 1; k < DCTSIZE2; ++k)
                line[0][block][k] = JCOEF(refined == Refined::AllNonZero ? k % 2 ? 3 : -2 : 0);
        }
    }
    jpeg_write_coefficients(&info, coefficients);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    // Entropy-coded data never hold 0xFF 0xDA, so the last of these is the last scan's start.
    const std::size_t last = file.rfind("\xFF\xDA");
    const std::string refinement = file.substr(last, file.size() - 2 - last);
    file.resize(file.size() - 2);
    for (int repeat = 1; repeat < repeats; ++repeat) file += refinement;
    return file + Bytes({0xff, 0xd9});
}

std::string JpegFrame(int marker, int width, int height) {
    return Bytes({0xff, marker, 0, 11, 8, height >> 8, height & 0xff, width >> 8, width & 0xff, 1, 1, 0x11, 0});
}

std::string JpegTables() {
    // Quantisation by one everywhere, and one code in each Huffman table: no change from the last block, and the end
    // of a block.
    std::string tables = Bytes({0xff, 0xdb, 0, 67, 0}) + std::string(64, '\1');
    for (const int table : {0x00, 0x10}) tables += Bytes({0xff, 0xc4, 0, 20, table, 1}) + std::string(16, '\0');
    return tables;
}

std::string JpegScan(int first, int last) {
    return Bytes({0xff, 0xda, 0, 8, 1, 1, 0, first, last, 0});
}

std::string GifCodes(const std::vector<int>& indices, bool hasEndCode) {
    constexpr int Clear = 256, End = 257, Bits = 9, CodesBeforeClearing = 250;
    std::string packed;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    const auto put = [&](int code) {
        pending |= std::uint32_t(code) << pendingBits;
        for (pendingBits += Bits; pendingBits >= 8; pendingBits -= 8, pending >>= 8) packed += char(pending & 0xff);
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % CodesBeforeClearing == 0) put(Clear);
        put(indices[i]);
    }
    if (hasEndCode) put(End);
    if (pendingBits > 0) packed += char(pending & 0xff);
    return packed;
}

std::string GifBlocks(std::string_view packed) {
    std::string blocks;
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::string_view block = packed.substr(at, 255);
        blocks += char(block.size()) + std::string(block);
    }
    return blocks + '\0';
}

std::string Gif(std::string_view version, int width, int height, const std::vector<Rgba>& colours,
                const std::vector<GifFrame>& frames, std::optional<int> loops) {
    const int bits = PaletteBits(colours.size());
    std::string file = std::string(version) + LittleEndian16(width) + LittleEndian16(height) +
                       Bytes({0x80 | 0x70 | (bits - 1), 0, 0}) + Palette(colours, 1 << bits);
    if (loops) file += Bytes({0x21, 0xff, 11}) + "NETSCAPE2.0" + Bytes({3, 1}) + LittleEndian16(*loops) + Bytes({0});
    for (const GifFrame& frame : frames) {
        if (version == "GIF89a") {
            const int transparent = frame.transparent >= 0 ? 1 : 0;
            file += Bytes({0x21, 0xf9, 4, frame.disposal << 2 | transparent}) + LittleEndian16(frame.centiseconds) +
                    Bytes({std::max(frame.transparent, 0), 0});
        }
        const int localBits = PaletteBits(frame.colours.size());
        file += ',' + LittleEndian16(frame.left) + LittleEndian16(frame.top) + LittleEndian16(frame.width) +
                LittleEndian16(frame.height);
        file += frame.colours.empty() ? Bytes({0})
                                      : Bytes({0x80 | (localBits - 1)}) + Palette(frame.colours, 1 << localBits);
        file += '\x08' + GifBlocks(GifCodes(frame.indices, frame.hasEndCode));
    }
    return file + ';';
}

std::string GifWithHiddenFrames(int count, int side) {
    std::string file = VisibleFrameBeforeItsEnd();
    for (int frame = 0; frame < count; ++frame) {
        // What the block holds reads as a frame's place, its code size and one block of codes, empty but for a
        // clearing and the end.
        std::string hidden = HiddenPlace(side, 8) + Bytes({32}) + GifCodes({});
        hidden.resize(hidden.size() + 32 - GifCodes({}).size(), '\0');
        file += char(hidden.size() + 1) + hidden + '\0';
    }
    return file + Bytes({0, ';'});
}

std::string GifWithHiddenCodes(int side, unsigned seed) {
    std::mt19937 random(seed);
    const auto noise = [&](std::size_t count) {
        std::string bytes(count, '\0');
        for (char& byte : bytes) byte = char(random() & 0xff);
        return bytes;
    };
    // The codes fill the rest of the block whose length byte is ',' and all of the next one, so that the blocks
    // of the frame and those of the hidden frame end on the same empty block.
    const std::string place = HiddenPlace(side, 2 + int(seed % 7));
    const std::size_t rest = 0x2c - place.size() - 1;
    return VisibleFrameBeforeItsEnd() + char(0x2c) + place + char(rest) + noise(rest) + char(255) + noise(255) +
           Bytes({0, ';'});
}

}
