#pragma once

#include <memory>
#include <string_view>

inline namespace engine {

struct Picture;

class JpegDecoder {
public:
    // None when the bytes are damaged or the picture is larger than Raster's bounds.
    static std::shared_ptr<Picture> Decode(std::string_view bytes);
};

}
