#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}

// Where a node outside the canvas is drawn: with the map, or over the interface.
enum class Layer { Inherited, Map, Overlay };

// Fills an empty node with components and children.
using Template = std::function<void(Node& root)>;

// A thing in the scene. It owns its components and its children; later children are drawn over earlier ones.
// It is shown when it and all its ancestors are active. Showing and hiding take effect inside the call, and may nest.
class Node : public Object {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Inherited;
    // This node and all below it go on while the app is covered; see Application::SetCovered.
    bool runsWhileCovered = false;
    // A Stack on the parent leaves this node where it is.
    bool ignoresLayout = false;

    // The pivot's offset from the anchors: the anchored position. A parent without a rectangle, as on the map, makes
    // it the plain local position.
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    // The rectangle spans the anchors, which are fractions of the parent's rectangle, plus sizeDelta.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};

    explicit Node(std::string nodeName = {});
    ~Node() override;
    const Node* HostNode() const override { return this; }

    // On a shown node a component is created and enabled at once, before the caller can set its fields. So the scene
    // is built under a hidden root, and whatever comes later through Instantiate.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Node& AddChild(std::string childName = {});
    // Builds the child while it is hidden, then shows it unless the template left it inactive.
    Node& Instantiate(const Template& build, std::string childName = {});
    // Hides the node now and destroys it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    // This node first, then depth first; hidden nodes count.
    template <class T>
    T* GetInChildren() const {
        if (auto* found = Get<T>()) return found;
        for (const auto& child : children)
            if (auto* found = child->doomed ? nullptr : child->GetInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        auto* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    Node* Find(std::string_view descendantName) const;
    static Node* FindWithTag(std::string_view wantedTag);

    Node* Parent() const { return parent; }
    // Those that Destroy was called on are left out.
    std::vector<Node*> Children() const;
    void SetParent(Node& newParent, bool keepWorldPose = true);
    void MoveToFront();
    void MoveToBack();

    void SetActive(bool on);
    // Hides and shows the node, which starts any effect on it from the beginning.
    void Restart();
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }
    bool IsFrozen() const;

    // Layout in a chain: parent.AddChild("Title").Anchored(Anchor::Top).At(0, -20).Sized(300, 48). y points up.
    Node& At(float x, float y, float z = 0);
    Node& At(Vec3 point);
    Node& Sized(float width, float height);
    Node& Rotated(float x, float y, float z);
    Node& Scaled(float factor);
    // Both anchors and the pivot go to that point.
    Node& Anchored(Vec2 point);
    // Fills the parent but for the margins.
    Node& Stretched(Insets margins = {});
    // Spans the parent's width, `distance` from its top or bottom edge.
    Node& AlongTop(float height, float distance = 0, float sideMargin = 0);
    Node& AlongBottom(float height, float distance = 0, float sideMargin = 0);

    Vec2 Size() const;
    // The rectangle around the pivot, in the node's own space.
    Rect LocalRect() const;
    // The lower-left and upper-right corners' offsets from their anchors.
    Vec2 OffsetMin() const { return Vec2(position) - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

    // The pivot in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 point);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 point);
    Vec3 WorldRotation() const;
    void SetWorldRotation(Vec3 degrees);
    // Turns the node so that Forward points at the target.
    void LookAt(Vec3 worldPoint);
    Vec3 Forward() const;
    // Moves along the node's own axes.
    void Translate(Vec3 offset);
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    // For walks that change nothing, such as drawing.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scheduler;

    void Attach(std::unique_ptr<Component> component);
    void SyncShown();
    void MarkShown(std::vector<Component*>& affected);
    void DestroyComponents();
    std::unique_ptr<Node> Detach();
    Vec3 AnchorPoint() const;
    Mat4 WorldRotationMatrix() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
    bool active = true, shown = false, building = false, doomed = false, isRoot = false;
};

}
