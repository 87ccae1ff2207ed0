/*
 * Fits the canvas plane to its camera's view, converts points between screen pixels and canvas
 * units, and finds what a touch lands on. The unit comes from the screen's width alone. Hit tests
 * go down the tree, carrying the point through each node's inverse matrix, while bounds go up it,
 * multiplying the parents' matrices.
 */
#include "engine/ui/Canvas.h"

#include <glm/matrix.hpp>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/world/Camera.h"

inline namespace engine {
namespace {

bool StopsTouches(const std::unique_ptr<Component>& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    // Counts even while disabled, unlike the controls and graphics below.
    if (dynamic_cast<const ScrollView*>(component.get())) return true;
    return component->IsEnabled() &&
           (graphic ? graphic->raycastTarget : dynamic_cast<const Control*>(component.get()) != nullptr);
}

// The point is in the space of the node's parent.
Node* TopmostAt(Node& node, Vec2 pointInParent) {
    if (!node.IsShown()) return nullptr;
    if (const auto* group = node.Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
    const Mat4 toParent = node.LocalMatrix();
    const glm::mat2 flat(toParent);
    // A node scaled to nothing has no inverse to carry the point through, so neither it nor its
    // children take a touch.
    if (std::abs(glm::determinant(flat)) < 1e-8f) return nullptr;

    const Vec2 point = glm::inverse(flat) * (pointInParent - Vec2(toParent[3]));
    const bool inside = node.LocalRect().Contains(point);
    // Without a mask, children that reach outside this rectangle can still be hit.
    if (!inside && node.Get<Mask>()) return nullptr;
    for (auto child = node.ChildNodes().rbegin(); child != node.ChildNodes().rend(); ++child)
        if (Node* hit = TopmostAt(**child, point)) return hit;
    return inside && std::ranges::any_of(node.Components(), StopsTouches) ? &node : nullptr;
}

}

Vec2 Canvas::Size() {
    return Application::ScreenSize() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    return Application::ScreenSize().x / ReferenceResolution.x;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) {
    // On a 1080 by 1920 screen a unit is 2 pixels, so pixel (540, 960) becomes (270, 480) less
    // half the size, which is the middle, (0, 0).
    return screenPoint / PixelsPerUnit() - Size() / 2.0f;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
    return (canvasPoint + Size() / 2.0f) * PixelsPerUnit();
}

void Canvas::ForceUpdate() {
    if (!Instance) return;
    Instance->Place();
    Stack::UpdateLayout(Instance->GetNode());
}

void Canvas::Place() {
    Node& node = GetNode();
    node.sizeDelta = Size();
    if (!camera) return;
    // Matches the canvas's height to the view's at that distance: distance 5, half extent 0.5 and
    // 1000 units give 5 / 1000 = 0.005.
    node.Scaled(2 * planeDistance * camera->HalfExtent().y / Size().y);
    if (node.Parent() == &camera->GetNode()) {
        node.At(0, 0, planeDistance);
    } else {
        node.SetWorldPosition(camera->GetNode().TransformPoint({0, 0, planeDistance}));
        node.SetWorldRotation(camera->GetNode().WorldRotation());
    }
}

Rect Canvas::BoundsOf(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = Transformed(matrix, Vec3(rect.Center(), 0));
    // Both axes add their absolute reach, so 100 by 40 turned a quarter gives half sizes of 20 and
    // 50.
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Size().x + glm::abs(Vec2(matrix[1])) * rect.Size().y) / 2.0f;
    return {center - half, center + half};
}

Mat4 Canvas::ToCanvas(const Node& node) const {
    return &node == &GetNode() || !node.Parent() ? Mat4(1) : ToCanvas(*node.Parent()) * node.LocalMatrix();
}

Rect Canvas::Bounds(const Node& node) const {
    return BoundsOf(node.LocalRect(), ToCanvas(node));
}

Rect Canvas::VisibleBounds(const Node& node) const {
    Rect visible = Bounds(node).Intersection({-Size() / 2.0f, Size() / 2.0f});
    // Starts at the parent, so a node's own mask does not cut it.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Get<Mask>()) visible = visible.Intersection(Bounds(*above));
    return visible;
}

Node* Canvas::HitTest(Vec2 screenPoint) const {
    const auto& panels = GetNode().ChildNodes();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if (Node* hit = TopmostAt(**panel, ScreenToCanvas(screenPoint))) return hit;
    return nullptr;
}

}
