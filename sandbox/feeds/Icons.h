#pragma once

#include <string>

namespace sandbox {

// The icon of a made-up app: a white emblem on a coloured tile, both chosen by the number. In the GIF the emblem turns.
std::string IconPng(unsigned app);
std::string IconGif(unsigned app);

}
