/*
 * Draws a sprite or a solid colour into its node's rectangle as one quad, nine border slices or a
 * radial sector. Paint settles the area, the stretch and the part to keep, then DrawCropped trims
 * each piece and its picture alike. Positions pass between rectangles as shares, which run from 0
 * to 1 across each side.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Painter.h"

inline namespace engine {
namespace {

const Rect Whole{{0, 0}, {1, 1}};

Vec2 ShareOf(const Rect& area, Vec2 point) {
    return (point - area.min) / area.Size();
}

Vec2 PointIn(const Rect& area, Vec2 share) {
    return area.min + share * area.Size();
}

// Draws what lies inside `keep` of a part of the picture laid over `area`.
void DrawCropped(Painter& painter, const Region& region, const Rect& area, const Rect& part, const Rect& keep,
                 Color color) {
    const Rect kept = area.Intersection(keep);
    if (kept.IsEmpty()) return;
    // With an area 100 wide kept to its first 30, the part's right edge moves to 0.3 of its width,
    // so the picture is cut and not squeezed.
    painter.DrawQuad(region, kept, {PointIn(part, ShareOf(area, kept.min)), PointIn(part, ShareOf(area, kept.max))},
                     color);
}

void DrawSector(Painter& painter, const Region& region, const Rect& area, float amount, Color color) {
    const auto rim = [](float degrees) {
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the larger component pushes the direction out to the rectangle's edge: 45
        // degrees gives (1, 1), the top right corner.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Steps of 45 degrees put a joint at each corner. An amount of 0.3 takes three, the last
    // ending at 108 degrees.
    for (int eighth = 0; float(eighth) < amount * 8; ++eighth) {
        const float from = 45.0f * float(eighth);
        const std::array<Vec2, 4> shares{Vec2(0.5f), rim(from), rim(std::min(from + 45, amount * 360)), Vec2(0.5f)};
        std::array<Vec3, 4> corners;
        std::ranges::transform(shares, corners.begin(), [&](Vec2 share) { return Vec3(PointIn(area, share), 0); });
        painter.DrawCorners(region, corners, shares, color);
    }
}

// Where the three slices of one direction begin and end. Borders shrink when there is no room for both.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
    // Borders of 20 and 40 in a length of 30 are halved to 10 and 20; the floor avoids dividing by
    // zero when both are 0.
    const float fit = std::min(1.0f, (to - from) / std::max(firstBorder + lastBorder, 1e-3f));
    return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

}

Image::Image(Sprite shownSprite, Color tint) : sprite(std::move(shownSprite)) {
    color = tint;
}

Image::Image(Color solidColor) : solid(true) {
    color = solidColor;
}

void Image::Paint(Painter& painter, const Rect& nodeArea) {
    if ((!sprite && !solid) || nodeArea.IsEmpty() || !(fillAmount > 0)) return;
    const Insets border = sprite.Border();
    const bool sliced = border.left + border.top + border.right + border.bottom > 0;
    const Vec2 natural = sprite ? sprite.Size() : nodeArea.Size();

    Rect area = nodeArea;
    Vec2 stretch = area.Size() / natural;
    if (preserveAspect && !sliced) {
        // The smaller ratio fits both ways: 100 by 50 in 200 by 200 doubles to 200 by 100,
        // centred.
        stretch = Vec2(std::min(stretch.x, stretch.y));
        area = {area.Center() - natural * stretch / 2.0f, area.Center() + natural * stretch / 2.0f};
    }
    const Region region = painter.RegionOf(sprite, sliced ? borderScale : std::max(stretch.x, stretch.y));
    if (fillMethod == Fill::Radial && fillAmount < 1) return DrawSector(painter, region, area, fillAmount, color);

    const float amount = Clamp01(fillAmount);
    // A vertical fill grows from the bottom, a horizontal one from the left.
    const Rect keep{area.min, PointIn(area, fillMethod == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1))};
    painter.SetShimmer(area, material ? material->GetFloat(ShimmerProperty, -1) : -1);
    if (sliced) {
        const auto x = Cuts(area.min.x, area.max.x, border.left * borderScale, border.right * borderScale);
        const auto y = Cuts(area.min.y, area.max.y, border.bottom * borderScale, border.top * borderScale);
        // The picture is cut by the sprite's own size, so borders shrunk on the canvas still show
        // their whole slices.
        const auto u = Cuts(0, 1, border.left / natural.x, border.right / natural.x);
        const auto v = Cuts(0, 1, border.bottom / natural.y, border.top / natural.y);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i)
                DrawCropped(painter, region, {{x[i], y[row]}, {x[i + 1], y[row + 1]}},
                            {{u[i], v[row]}, {u[i + 1], v[row + 1]}}, keep, color);
    } else {
        DrawCropped(painter, region, area, Whole, keep, color);
    }
    painter.SetShimmer(area, -1);
}

}
