/*
 * Walks the scene and turns it into lists of triangles ready to draw. The interface goes first,
 * because an opaque quad over the whole screen makes ShowsMap false. Then the camera is found, and
 * the world walk paints flat graphics and collects meshes; these are culled, lit and appended only
 * after sorting. Matrices, tint, clip and layer pass down as arguments, so a node affects only
 * itself and what lies below it.
 */
#include "engine/render/DrawLists.h"

#include <glm/matrix.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/world/MeshRenderer.h"

inline namespace engine {
namespace {

constexpr Color DullTint{0.62f, 0.62f, 0.62f};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

const Camera* FindCamera(const Node& node) {
    if (!node.IsShown()) return nullptr;
    if (const auto* camera = node.Get<Camera>(); camera && !camera->leader) return camera;
    // Cameras come after the map, which is large.
    for (auto child = node.ChildNodes().rbegin(); child != node.ChildNodes().rend(); ++child)
        if (const auto* camera = FindCamera(**child)) return camera;
    return nullptr;
}

Mat4 Projection(const Camera& camera) {
    const float n = camera.nearPlane, f = camera.farPlane;
    // View depth z becomes w, so things shrink with distance. With near 1 and far 3, the depth is
    // (2z - 3) / z: -1 at z = 1 and 1 at z = 3.
    const Vec2 half = camera.HalfExtent();
    return {Vec4(1 / half.x, 0, 0, 0), Vec4(0, 1 / half.y, 0, 0), Vec4(0, 0, (f + n) / (f - n), 1),
            Vec4(0, 0, -2 * f * n / (f - n), 0)};
}

// A bit for each side of the view that the point lies beyond.
int SidesBeyond(Vec3 point, Vec2 half) {
    // `half` is the view's extent at distance 1. With half (1, 0.5) and the point (5, 0, 4), the
    // edges are 4 and 2, and the result is 2.
    const Vec2 edge = half * point.z;
    return int(point.x < -edge.x) | int(point.x > edge.x) << 1 | int(point.y < -edge.y) << 2 |
           int(point.y > edge.y) << 3;
}

bool IsInView(Vec3 center, float radius, Vec2 half, float farPlane) {
    // Distances from the centre to the slanted side planes. For half.x 1 and centre (5, 0, 3) it
    // is (5 - 3) / sqrt(2) = 1.41, so a radius of 1 is out of view and 2 is in it.
    const Vec2 outside = (glm::abs(Vec2(center)) - half * center.z) / glm::sqrt(half * half + 1.0f);
    return std::max({outside.x, outside.y, -center.z, center.z - farPlane}) < radius;
}

void PaintGraphics(const Node& node, Painter& painter) {
    for (const auto& component : node.Components())
        if (auto* graphic = component->IsEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr)
            graphic->Paint(painter, node.LocalRect());
}

}

void MeshList::Add(const MeshRenderer& renderer, const Mat4& toView, const Mat4& worldToView, const Camera& camera) {
    const Mesh& mesh = *renderer.mesh;
    const Vec2 half = camera.HalfExtent();
    // The longest axis scales the radius, so the sphere still encloses a mesh that is stretched
    // unevenly.
    const float stretch = std::max({glm::length(toView[0]), glm::length(toView[1]), glm::length(toView[2])});
    if (!IsInView(Transformed(toView, mesh.Center()), mesh.Radius() * stretch, half, camera.farPlane)) return;

    const Lighting& light = camera.lighting;
    const Vec3 sun = glm::normalize(worldToView * Vec4(light.towardsSun, 0)), up = worldToView[1];
    // A mirroring matrix flips the order of the corners and with it the cross product; the sign
    // turns the normal back.
    const float facing = glm::determinant(glm::mat3(toView)) < 0 ? -1 : 1;
    const float hazePerUnit = 1 / std::max(light.hazeEnd - light.hazeStart, 1e-3f);
    for (const Mesh::Face& face : mesh.Faces()) {
        const std::array<Vec3, 3> p{Transformed(toView, face.corners[0]), Transformed(toView, face.corners[1]),
                                    Transformed(toView, face.corners[2])};
        Vec3 normal = glm::cross(p[1] - p[0], p[2] - p[0]) * facing;
        // The eye is the origin, so a normal that faces it has a negative product with p[0]. The
        // negated test also drops triangles without area, whose normal has no direction.
        if (!(glm::dot(normal, p[0]) < 0)) continue;
        // The three corners must lie beyond the same side; corners beyond different sides may
        // still span the view.
        if (SidesBeyond(p[0], half) & SidesBeyond(p[1], half) & SidesBeyond(p[2], half)) continue;

        normal = glm::normalize(normal);
        const Vec3 lit = Lerp(Rgb(light.ground), Rgb(light.sky), 0.5f + 0.5f * glm::dot(normal, up)) +
                         Rgb(light.sun) * std::max(glm::dot(normal, sun), 0.0f);
        const Color tint = renderer.material.color * (renderer.material.lit ? Color{lit.r, lit.g, lit.b} : Color());
        // One translucent corner is enough to send the whole triangle to the blended list.
        auto& list = std::min({face.colors[0].a, face.colors[1].a, face.colors[2].a}) * tint.a < 1 ? blended : solid;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Color color = face.colors[i] * tint;
            // With haze from 10 to 30, a corner at depth 20 is half hazed.
            const float haze = Clamp01((p[i].z - light.hazeStart) * hazePerUnit);
            list.push_back({p[i], Pack(Lerp(color, light.haze.WithAlpha(color.a), haze))});
        }
    }
}

void DrawLists::Gather(const Node& root) {
    for (MeshList* list : {&mapMeshes, &overlayMeshes}) {
        list->solid.clear();
        list->blended.clear();
    }
    for (Painter* painter : {&mapGraphics, &interface, &overlayGraphics}) painter->Clear();
    meshes.clear();

    // The interface first, since a full screen of it spares us the map.
    Canvas::ForceUpdate();
    if (Canvas::Instance) {
        const Mat4 canvasToClip = TransformMatrix(Vec3(0), Vec3(0), Vec3(2.0f / Canvas::Size(), 0));
        for (const auto& panel : Canvas::Instance->GetNode().ChildNodes())
            GatherInterface(*panel, canvasToClip, Color(), {Vec2(-1), Vec2(1)});
    }

    camera = FindCamera(root);
    if (!camera) return;
    projection = Projection(*camera);
    worldToView = glm::inverse(camera->GetNode().WorldMatrix());
    GatherWorld(root, worldToView, Layer::Map);
    // Near and small things first, so that the ground behind them fails the depth test instead of being coloured.
    std::ranges::stable_sort(meshes, {}, &PlacedMesh::distance);
    for (const PlacedMesh& mesh : meshes) mesh.list->Add(*mesh.renderer, mesh.toView, worldToView, *camera);
}

void PrepareToDraw(Node& node, Textures& textures) {
    if (!node.IsActive()) Stack::UpdateLayout(node);
    Painter unseen(textures);
    // Zero alpha makes DrawCorners return before it stores vertices, but DrawGlyph has already
    // fetched its image by then.
    unseen.tint.a = 0;
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->Paint(unseen, node.LocalRect());
    for (const auto& child : node.ChildNodes()) PrepareToDraw(*child, textures);
}

void DrawLists::GatherWorld(const Node& node, const Mat4& parentToView, Layer layer) {
    if (!node.IsShown() || (Canvas::Instance && &node == &Canvas::Instance->GetNode())) return;
    const Mat4 toView = parentToView * node.LocalMatrix();
    if (node.layer != Layer::Inherited) layer = node.layer;

    // Nodes of a hidden map are still walked, since one below them may belong to the overlay.
    if (const bool onMap = layer == Layer::Map; !node.Components().empty() && (!onMap || ShowsMap())) {
        for (const auto& component : node.Components()) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer || !renderer->IsEnabled() || !renderer->mesh) continue;
            // A thing at depth 10 with radius 1 sorts at 11, and ground at depth 8 with radius 50
            // at 58, so the thing comes first.
            const float farSide = Transformed(toView, renderer->mesh->Center()).z + renderer->mesh->Radius();
            meshes.push_back({renderer, toView, onMap ? &mapMeshes : &overlayMeshes, farSide});
        }
        Painter& painter = onMap ? mapGraphics : overlayGraphics;
        painter.toView = toView;
        painter.toClip = projection * toView;
        PaintGraphics(node, painter);
    }
    for (const auto& child : node.ChildNodes()) GatherWorld(*child, toView, layer);
}

void DrawLists::GatherInterface(const Node& node, const Mat4& parentToClip, Color tint, Rect clip) {
    if (!node.IsShown()) return;
    Mat4 toClip = parentToClip * node.LocalMatrix();
    if (const auto* group = node.Get<CanvasGroup>()) tint.a *= group->alpha;
    if (const auto* button = node.Get<Button>()) {
        if (button->dullsWhenOff && !button->interactable) tint = tint * DullTint;
        const Vec3 middle(node.LocalRect().Center(), 0);
        const float shrunk = button->pressedScale;
        // The shift keeps the middle in place: with middle 10 and scale 0.9 it lands at 1 + 9 =
        // 10.
        if (button->IsPressed()) toClip *= TransformMatrix(middle * (1 - shrunk), Vec3(0), Vec3(shrunk));
    }
    if (tint.a <= 0) return;

    // What lies well outside its list is not worth laying out or loading pictures for.
    const Rect bounds = Canvas::BoundsOf(node.LocalRect(), toClip);
    constexpr float Margin = 0.5f;
    // Only the height is tested, and the margin is a quarter of the screen's height. Children are
    // visited all the same, as they may reach beyond this node's rectangle.
    if (bounds.max.y + Margin > clip.min.y && bounds.min.y - Margin < clip.max.y) {
        interface.toClip = toClip;
        interface.tint = tint;
        interface.clip = clip;
        PaintGraphics(node, interface);
    }
    // Narrowed after the node has painted, so a mask cuts only what lies below it.
    if (node.Get<Mask>()) clip = clip.Intersection(bounds);
    for (const auto& child : node.ChildNodes()) GatherInterface(*child, toClip, tint, clip);
}

}
