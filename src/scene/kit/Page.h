#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "scene/kit/Controls.h"

namespace kit {

// A tablet's screen, on which pages do without their trimmings.
inline bool IsScreenLow() {
    return Canvas::Size().y < 900;
}

// The room that the banner ad takes along the bottom of the safe area: its full 250, or a strip where no page would
// fit above that.
inline float BannerHeight() {
    return IsScreenLow() ? 72 : 250;
}

struct PageLook {
    std::string title = {};
    bool leavesRoomForBanner = false;
    // A sprite that hangs from the header, behind the body.
    std::string hanging = {};
};

// A whole screen on a wall of dark planks. Text that lies directly on it wants an outlined or a cream style.
class Page {
public:
    static constexpr float HeaderHeight = 86;

    Page(Node& canvas, const PageLook& look);

    // At the header's left end.
    ButtonParts AddBack(Action action);

    // Covers the canvas and stops touches; the screen's component goes here.
    Node& root;
    // All below the header: 540 wide and at least 634 high, or 562 above a banner.
    Node& body;
    // Its right end has room for a round button.
    Node& header;
    Text& title;
};

// Covers its parent with a sprite that keeps its shape and is cropped instead.
Image& Backdrop(Node& parent, const std::string& path = "panel/backdrop");

}
