#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

inline namespace engine {

struct Picture;

// A shared picture, cheap to copy. An empty sprite stands for none.
class Sprite {
public:
    Sprite() = default;

    // assets/sprites/<path>.svg, drawn sharp at any size. A missing one is logged and gives an empty sprite.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);
    // From downloaded PNG, JPEG or GIF bytes, decoded as the kind that their signature names; empty when they are of
    // another kind, damaged or absurdly large. An Image plays an animated GIF by itself, as many times as the file
    // says, with its frames at the size of an icon; a long one keeps only every so many of its frames, each lasting as
    // long as those it stands for, and one that costs too much to decode whole ends where its decoding stopped. It
    // takes milliseconds, so the game decodes on the PictureWorker.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for a decoded sprite.
    std::string Path() const;
    Vec2 Size() const;
    // The edges that keep their size when the sprite is stretched, from the SVG root's data-slice="left top right
    // bottom".
    Insets Border() const;
    int FrameCount() const;

    const std::shared_ptr<Picture>& GetPicture() const { return picture; }

private:
    explicit Sprite(std::shared_ptr<Picture> loaded) : picture(std::move(loaded)) {}

    std::shared_ptr<Picture> picture;
};

}
