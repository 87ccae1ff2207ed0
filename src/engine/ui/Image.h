#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Material.h"

inline namespace engine {

// A sprite, tinted by the colour. A sprite with a border is nine-sliced; any other is stretched, or fitted when
// preserveAspect is set.
class Image : public Graphic {
public:
    // The material's float that sweeps a gleam across the image as it goes from -1 to 1.
    static constexpr const char* ShimmerProperty = "_Blending_Slider";
    // From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;
    // Without a sprite, a solid image is a plain rectangle and any other draws nothing.
    bool solid = false;
    bool preserveAspect = false;
    // Scales a nine-sliced sprite's border.
    float borderScale = 1;
    Fill fillMethod = Fill::Horizontal;
    float fillAmount = 1;
    std::shared_ptr<Material> material;

    Image() = default;
    explicit Image(Sprite shownSprite, Color tint = {});
    explicit Image(Color solidColor);

    void Paint(Painter& painter, const Rect& area) override;
};

}
