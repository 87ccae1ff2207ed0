/*
 * Gives its node the camera's rotation each frame and, unless its units are OfMap, a scale that
 * offsets distance.
 */
#include "scene/map/Billboard.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace scene {

void Billboard::LateUpdate() {
    if (!Canvas::Instance) return;
    const Camera& camera = *Canvas::Instance->camera;
    Node& node = GetNode();
    node.SetWorldRotation(camera.GetNode().WorldRotation());
    if (units == Units::OfMap) return;
    const float distance = camera.WorldToViewportPoint(node.WorldPosition()).z;
    // The view's width at this distance, divided by the canvas's width.
    node.Scaled(2 * distance * camera.HalfExtent().x / Canvas::Size().x);
}

}
