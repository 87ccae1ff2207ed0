#include "sandbox/feeds/Icons.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

constexpr int side = 128;
constexpr double fullTurn = 2 * std::numbers::pi;
// A GIF's pixel is one of this many shades between the tile's dark edge and white, or the clear one after them.
constexpr int shades = 127, clearPixel = shades;

struct Pixel {
    double shade, opacity;
};

// 1 well inside an edge, 0 well outside, and soft across it.
double Inside(double distance) {
    return std::clamp(0.5 - distance * side / 2, 0.0, 1.0);
}

// `progress` from 0 to 1 turns the emblem onto itself.
Pixel PixelAt(unsigned app, int column, int row, double progress) {
    const double x = (column + 0.5) * 2 / side - 1, y = (row + 0.5) * 2 / side - 1;
    const double tile = std::hypot(std::max(std::abs(x) - 0.6, 0.0), std::max(std::abs(y) - 0.6, 0.0)) - 0.38;

    const int petals = 3 + app % 6;
    const double wave = std::cos(petals * std::atan2(x, -y) - fullTurn * progress);
    const double outline = app / 6 % 2 ? 0.46 + 0.14 * std::clamp(3 * wave, -1.0, 1.0) : 0.44 + 0.18 * wave;
    const double radius = std::hypot(x, y);
    const double emblem = Inside((radius - outline) / 2) * Inside(0.06 + 0.05 * (app % 3) - radius);

    const double ground = (0.45 - 0.1 * y) * Inside(tile + 0.06);
    return {std::lerp(ground, 1.0, emblem), Inside(tile)};
}

// From a dark tone of the app's hue, through the hue itself, to white.
std::string Rgb(unsigned app, double shade) {
    std::string bytes;
    for (int channel = 0; channel < 3; ++channel) {
        const double hue = 0.52 + 0.4 * std::cos(fullTurn * (app * 0.382 + channel / 3.0));
        const double value = shade < 0.5 ? std::lerp(hue * 0.35, hue, 2 * shade) : std::lerp(hue, 1.0, 2 * shade - 1);
        bytes += static_cast<char>(std::lround(value * 255));
    }
    return bytes;
}

std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Every code is a whole byte as long as the decoder's table is cleared before it grows, which spares us compressing.
std::string GifFrame(unsigned app, double progress) {
    constexpr int codeBits = 7, clearCode = 128, endCode = 129, run = 64, hundredths = 8;
    std::string frame = Bytes({0x21, 0xf9, 4, 9, hundredths, 0, clearPixel, 0});
    frame += Bytes({0x2c, 0, 0, 0, 0, side, 0, side, 0, 0, codeBits});
    for (int index = 0; index < side * side; ++index) {
        if (index % run == 0) frame += Bytes({run + 1, clearCode});
        const Pixel pixel = PixelAt(app, index % side, index / side, progress);
        frame += static_cast<char>(pixel.opacity < 0.5 ? clearPixel : std::lround(pixel.shade * (shades - 1)));
    }
    return frame + Bytes({1, endCode, 0});
}

std::array<std::string, shades> Palette(unsigned app) {
    std::array<std::string, shades> palette;
    for (int shade = 0; shade < shades; ++shade) palette[shade] = Rgb(app, shade / (shades - 1.0));
    return palette;
}

}

std::string IconPng(unsigned app) {
    const auto palette = Palette(app);
    std::string pixels, file;
    for (int index = 0; index < side * side; ++index) {
        const Pixel pixel = PixelAt(app, index % side, index / side, 0);
        pixels += palette[std::lround(pixel.shade * (shades - 1))];
        pixels += static_cast<char>(std::lround(pixel.opacity * 255));
    }
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, side, side, 4, pixels.data(), side * 4);
    return file;
}

std::string IconGif(unsigned app) {
    constexpr int frames = 8;
    std::string file = "GIF89a" + Bytes({side, 0, side, 0, 0xf6, clearPixel, 0});
    for (const std::string& colour : Palette(app)) file += colour;
    file += Bytes({0, 0, 0});
    // The format's block for playing in an endless loop.
    file += Bytes({0x21, 0xff, 11}) + "NETSCAPE2.0" + Bytes({3, 1, 0, 0, 0});
    for (int frame = 0; frame < frames; ++frame) file += GifFrame(app, double(frame) / frames);
    return file + ";";
}

std::string PlainPng(int width, int height) {
    const std::string pixels(std::size_t(width) * height * 4, '\x7f');
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, width, height, 4, pixels.data(), width * 4);
    return file;
}

}
