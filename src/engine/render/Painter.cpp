/*
 * Collects quads and glyphs as triangles in clip space, in batches that share a texture, a clip
 * and a shimmer state. The caller sets toClip, tint and clip before it draws, as they are applied
 * when a quad arrives. Rectangles and glyphs both end in DrawCorners, which drops what cannot be
 * seen and notices a quad that hides the whole screen.
 */
#include "engine/render/Painter.h"

#include <glm/matrix.hpp>

#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"

inline namespace engine {

void Painter::Clear() {
    vertices.clear();
    batches.clear();
    coversScreen = false;
}

std::array<Vec3, 2> Painter::FacingAxes() const {
    // A matrix that flattens space has no inverse, so it gets the plain axes, as does a painter
    // without a view.
    if (!toView || std::abs(glm::determinant(*toView)) < 1e-20f) return {Vec3(1, 0, 0), Vec3(0, 1, 0)};
    const glm::mat3 fromView = glm::inverse(glm::mat3(*toView));
    return {glm::normalize(fromView[0]), glm::normalize(fromView[1])};
}

void Painter::SetShimmer(const Rect& area, float place) {
    shimmerArea = area;
    shimmerPlace = place;
}

void Painter::DrawQuad(const Region& region, const Rect& area, const Rect& part, Color color) {
    DrawCorners(
        region,
        {Vec3(area.min, 0), Vec3(area.min.x, area.max.y, 0), Vec3(area.max, 0), Vec3(area.max.x, area.min.y, 0)},
        {part.min, Vec2(part.min.x, part.max.y), part.max, Vec2(part.max.x, part.min.y)}, color);
}

void Painter::DrawCorners(const Region& region, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& shares,
                          Color color, bool glows) {
    PackedColor packed = Pack(color * tint);
    if (packed[3] == 0 || region.texture == 0) return;
    // With premultiplied blending, a colour without alpha is added to what lies beneath.
    if (glows) packed[3] = 0;
    const bool shimmers = std::abs(shimmerPlace) < 1;

    std::array<Vertex, 4> quad;
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {toClip * Vec4(corners[i], 1), region.uv.min + shares[i] * region.uv.Size(), 0, packed};
        // A corner level with the eye or behind it has no place on the screen, so the whole quad
        // is left out.
        if (quad[i].position.w <= 0) return;
        const Vec2 onScreen = Vec2(quad[i].position) / quad[i].position.w;
        bounds = {glm::min(bounds.min, onScreen), glm::max(bounds.max, onScreen)};
        if (shimmers) {
            const Vec2 offset = (Vec2(corners[i]) - shimmerArea.Center()) / shimmerArea.Size();
            // At place 1 even the far corner gives (0.65 - 0.85) / 0.18 = -1.1, so the middle of
            // the gleam has left the area.
            quad[i].gleam = (offset.x + 0.3f * offset.y - 0.85f * shimmerPlace) / 0.18f;
        }
    }
    const Rect seen = bounds.Intersection(clip);
    if (seen.IsEmpty()) return;
    const bool isUpright = corners[0] != corners[3] && quad[0].position.x == quad[1].position.x;
    // Such a quad hides what was painted before it, so the earlier triangles go; its own corners
    // are still in `quad` and are added below. The 0.999 leaves room for rounding.
    if (region.opaque && packed[3] == 255 && isUpright && seen.Contains(Vec2(-0.999f)) && seen.Contains(Vec2(0.999f))) {
        Clear();
        coversScreen = true;
    }

    // Only the last batch is extended, which keeps the painting order: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != clip ||
        batches.back().shimmers != shimmers)
        batches.push_back({region.texture, clip, shimmers});
    vertices.insert(vertices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    batches.back().vertexCount += 6;
}

void Painter::DrawGlyph(GlyphId glyph, float size, float outline, Vec2 pen, Color color) {
    const int pixelSize = std::clamp(int(std::lround(size * Canvas::PixelsPerUnit())), 4, 400);
    const float pixelsPerUnit = Canvas::PixelsPerUnit();
    const auto& image = textures.Of(glyph, pixelSize, outline * pixelsPerUnit);

    // Upright text is sharp only with its baseline on the edge of a pixel.
    const float halfHeight = Application::ScreenSize().y / 2, pixelsPerStep = toClip[1].y * halfHeight;
    if (!toView && toClip[0].y == 0 && std::abs(pixelsPerStep - pixelsPerUnit) < 1e-3f) {
        const float y = (toClip[1].y * pen.y + toClip[3].y + 1) * halfHeight;
        // With y at 100.3 and 2 pixels per unit, the pen moves by -0.3 / 2 = -0.15.
        pen.y += (std::round(y) - y) / pixelsPerStep;
    }
    DrawQuad(image.region, {pen + image.box.min / pixelsPerUnit, pen + image.box.max / pixelsPerUnit},
             {Vec2(0), Vec2(1)}, color);
}

}
