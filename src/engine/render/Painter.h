#pragma once

#include <array>
#include <vector>

#include "engine/render/Textures.h"

inline namespace engine {

using PackedColor = std::array<std::uint8_t, 4>;

// With the alpha multiplied in.
inline PackedColor Pack(Color color) {
    const float alpha = Clamp01(color.a) * 255.99f;
    const auto byte = [alpha](float channel) { return std::uint8_t(Clamp01(channel) * alpha); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// Gathers the quads that graphics draw, in order, into as few batches as their textures and clipping allow.
class Painter {
public:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        // How far from the middle of the shimmer's gleam.
        float gleam;
        PackedColor color;
    };
    struct Batch {
        unsigned texture = 0;
        Rect clip;
        bool shimmers = false;
        int vertexCount = 0;
    };

    // Set by the renderer for each graphic: from the node's space to clip space, the tint of the groups above it, and
    // the part of the screen, from -1 to 1, that may be drawn on.
    Mat4 toClip{1};
    Color tint;
    Rect clip{Vec2(-1), Vec2(1)};
    // From the node's space to the camera's, for a node in the world.
    std::optional<Mat4> toView;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    // Something opaque fills the screen. What was drawn before it has been dropped.
    bool coversScreen = false;

    explicit Painter(Textures& source) : textures(source) {}

    void Clear();

    Region RegionOf(const Sprite& sprite, float magnification) { return textures.Of(sprite, magnification); }
    // The directions in the node's space that are right and up on the screen.
    std::array<Vec3, 2> FacingAxes() const;
    // A gleam at a place from -1 to 1 across the area, for what is drawn next. At either end there is none.
    void SetShimmer(const Rect& area, float place);

    // Parts of a picture are given in shares of it, from its bottom left.
    void DrawQuad(const Region& region, const Rect& area, const Rect& part, Color color);
    void DrawCorners(const Region& region, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& shares,
                     Color color, bool glows = false);
    void DrawGlyph(GlyphId glyph, float size, float outline, Vec2 pen, Color color);

private:
    Textures& textures;
    Rect shimmerArea;
    float shimmerPlace = -1;
};

}
