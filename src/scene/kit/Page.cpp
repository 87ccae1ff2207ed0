/*
 * Builds a whole screen from a root that stops touches, a backdrop, a body inside the safe area
 * and a header above it. The constructor depends on the order of the members: AddBody creates the
 * safe area, AddHeader is handed it as the body's parent, and the title then goes into the header.
 */
#include "scene/kit/Page.h"

#include "engine/ui/Canvas.h"
#include "scene/kit/Layout.h"
#include "scene/kit/Widgets.h"

namespace kit {
namespace {

// Keeps a sprite just large enough to cover its parent.
class Cover : public Component {
public:
    explicit Cover(Vec2 spriteSize) : size(spriteSize) {}

    void Fit() {
        const Vec2 factors = GetNode().Parent()->Size() / size;
        // The larger factor leaves no gap. A sprite of 512 by 512 in a parent of 540 by 960 is
        // scaled by 1.875 to 960 by 960, and 420 of its width is cropped.
        GetNode().sizeDelta = size * std::max(factors.x, factors.y);
    }

private:
    void LateUpdate() override { Fit(); }

    Vec2 size;
};

Node& AddBody(Node& root, const PageLook& look) {
    Backdrop(root);
    const float bottom = look.leavesRoomForBanner ? BannerHeight() : 0;
    Node& body = SafeArea(root).AddChild("Body").Stretched({0, Page::HeaderHeight, 0, bottom});
    if (!look.hanging.empty()) Picture(body, look.hanging).GetNode().Anchored(Anchor::Top).At(0, 4);
    return body;
}

Node& AddHeader(Node& safeArea) {
    Node& header = safeArea.AddChild("Header").AlongTop(Page::HeaderHeight);
    // The board reaches up behind a notch, and its shadow down over the body.
    header.AddChild("Board").Stretched({0, -60, 0, -10}).Add<Image>(Sprite::Load("panel/header"));
    return header;
}

}

Page::Page(Node& canvas, const PageLook& look)
    : root(Blocker(canvas, "Page")),
      body(AddBody(root, look)),
      header(AddHeader(*body.Parent())),
      title(Label(header, look.title, OutlinedStyle(36), 370, 62)) {
    title.GetNode().At(0, 7);
}

ButtonParts Page::AddBack(Action action) {
    const auto back = IconButton(header, "back", std::move(action), Tone::Close);
    back.root.Anchored(Anchor::Left).At(12, 5);
    return back;
}

Image& Backdrop(Node& parent, const std::string& path) {
    auto& image = parent.AddChild("Backdrop").Add<Image>(Sprite::Load(path));
    // Fitted at once, without waiting for the first LateUpdate.
    if (image.sprite) image.GetNode().Add<Cover>(image.sprite.Size()).Fit();
    return image;
}

}
