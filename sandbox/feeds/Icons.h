#pragma once

#include <string>

namespace sandbox {

// The icon of a made-up app: a white emblem on a coloured tile, both chosen by the number. In the GIF the emblem turns.
std::string IconPng(unsigned app);
std::string IconGif(unsigned app);
// A tile of one colour, of any size: a few kilobytes that decode to as many pixels as it claims.
std::string PlainPng(int width, int height);

}
