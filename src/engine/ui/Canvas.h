#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Singleton.h"

inline namespace engine {

class Control;

// The root of the interface: a plane in front of its camera that fills the screen exactly. It is always 540 units
// wide and as high as the screen's shape makes it. Canvas points count from its middle.
class Canvas : public Singleton<Canvas> {
public:
    static inline const Vec2 ReferenceResolution{540, 960};

    Camera* camera = nullptr;
    float planeDistance = 5;

    // The size in canvas units; known before any canvas is built.
    static Vec2 Size();
    static float PixelsPerUnit();
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    // Makes every position and size on the canvas current, its place in the world included.
    static void ForceUpdate();

    // The upright box around a transformed rectangle.
    static Rect BoundsOf(const Rect& rect, const Mat4& matrix);
    // From a node's own space into the canvas's, and the box around its rectangle there.
    Mat4 ToCanvas(const Node& node) const;
    Rect Bounds(const Node& node) const;
    // The same, cut down to the screen and the masks above the node.
    Rect VisibleBounds(const Node& node) const;

    // The topmost node that stops a touch at that point: a control, a scroll view or a raycast target.
    Node* HitTest(Vec2 screenPoint) const;

private:
    void OnCreate() override { Place(); }
    void LateUpdate() override { Place(); }
    void Place();
};

}
