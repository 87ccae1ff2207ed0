/*
 * Keeps the tree of nodes: which node owns which, which are shown, and where each lies in its
 * parent and in the world. Changes to what is shown go through SyncShown, which marks the whole
 * subtree before any component hears of it. Sizes and matrices are not cached but worked out
 * through the parents on demand, so a changed field counts at once and a deep node costs more.
 * Destroy hides a node and marks it doomed; its parent owns it until it is freed later.
 */
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/Scheduler.h"

inline namespace engine {
namespace {

template <class Matches>
Node* FindBelow(const Node& node, const Matches& matches) {
    for (Node* child : node.Children())
        if (Node* found = matches(*child) ? child : FindBelow(*child, matches)) return found;
    return nullptr;
}

}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    added.OnAttached();
    added.CreateIfDue();
    added.SyncEnabled();
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.shown = shown;
    return child;
}

Node& Node::Instantiate(const Template& build, std::string childName) {
    Node& child = AddChild(std::move(childName));
    child.shown = false;
    // Keeps MarkShown from showing the child if the template calls SetActive; nodes added below it
    // copy the hidden state.
    child.building = true;
    if (build) build(child);
    child.building = false;
    child.SyncShown();
    return child;
}

void Node::Destroy() {
    if (std::exchange(doomed, true)) return;
    Scheduler::DestroyLater(*this);
    SyncShown();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::DestroyComponents() {
    // By index, because a component's end may run code that adds others and moves the vector's
    // storage.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Destroy();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->DestroyComponents();
}

// Needs a parent, and leaves `parent` set, which MoveToFront and MoveToBack rely on. The caller
// must put the result into a list of children, or the node is freed.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

Node* Node::Find(std::string_view descendantName) const {
    return FindBelow(*this, [&](const Node& node) { return node.name == descendantName; });
}

Node* Node::FindWithTag(std::string_view wantedTag) {
    return FindBelow(Scheduler::Root(), [&](const Node& node) { return node.tag == wantedTag; });
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> living;
    for (const auto& child : children)
        if (!child->doomed) living.push_back(child.get());
    return living;
}

// The new parent must not be this node or one below it. The world pose is read before the move,
// while the old parent still applies. The scale is not adjusted, so the node's size in the world
// may change.
void Node::SetParent(Node& newParent, bool keepWorldPose) {
    const Vec3 worldPosition = WorldPosition(), worldRotation = WorldRotation();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keepWorldPose) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
    }
    SyncShown();
}

void Node::MoveToFront() {
    auto self = Detach();
    parent->children.push_back(std::move(self));
}

void Node::MoveToBack() {
    auto self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void Node::SetActive(bool on) {
    if (std::exchange(active, on) != on) SyncShown();
}

// An inactive node ends up active as well, since the first call then changes nothing.
void Node::Restart() {
    SetActive(false);
    SetActive(true);
}

bool Node::IsFrozen() const {
    return Application::IsCovered() && !runsWhileCovered && (!parent || parent->IsFrozen());
}

void Node::SyncShown() {
    // Plain pointers, which hold while handlers run because Destroy leaves the freeing to the end
    // of the frame.
    std::vector<Component*> affected;
    MarkShown(affected);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->SyncEnabled();
}

void Node::MarkShown(std::vector<Component*>& affected) {
    const bool wanted = active && !building && !doomed && (parent ? parent->shown : isRoot);
    // An unchanged node ends the walk: what is below depends on this `shown` and on flags that are
    // synced when they change.
    if (std::exchange(shown, wanted) == wanted) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkShown(affected);
}

Node& Node::At(float x, float y, float z) {
    return At({x, y, z});
}

Node& Node::At(Vec3 point) {
    position = point;
    return *this;
}

Node& Node::Sized(float width, float height) {
    sizeDelta = {width, height};
    return *this;
}

Node& Node::Rotated(float x, float y, float z) {
    rotation = {x, y, z};
    return *this;
}

Node& Node::Scaled(float factor) {
    scale = Vec3(factor);
    return *this;
}

Node& Node::Anchored(Vec2 point) {
    anchorMin = anchorMax = pivot = point;
    return *this;
}

Node& Node::Stretched(Insets margins) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    // Margins of 10 give a sizeDelta of -20, so in a parent of 300 by 200 the node is 280 by 180.
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
}

Node& Node::AlongTop(float height, float distance, float sideMargin) {
    anchorMin = Anchor::TopLeft;
    anchorMax = Anchor::TopRight;
    pivot = Anchor::Top;
    return At(0, -distance).Sized(-2 * sideMargin, height);
}

Node& Node::AlongBottom(float height, float distance, float sideMargin) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::BottomRight;
    pivot = Anchor::Bottom;
    return At(0, distance).Sized(-2 * sideMargin, height);
}

Vec2 Node::Size() const {
    if (anchorMin == anchorMax || !parent) return sizeDelta;
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

void Node::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    sizeDelta = upperRight - lowerLeft;
    // Solves OffsetMin for the position: on one axis, offsets of -10 and 30 with a pivot of 0.5
    // give a sizeDelta of 40 and a position of 10.
    position = Vec3(lowerLeft + sizeDelta * pivot, position.z);
}

Vec3 Node::AnchorPoint() const {
    if (!parent) return Vec3(0);
    // The parent's space starts at its pivot. In a parent of 400 by 200 with a centred pivot, a
    // node anchored top left gets (-200, 100).
    return {parent->Size() * (glm::mix(anchorMin, anchorMax, pivot) - parent->pivot), 0};
}

Vec3 Node::LocalPosition() const {
    return AnchorPoint() + position;
}

void Node::SetLocalPosition(Vec3 point) {
    position = point - AnchorPoint();
}

Vec3 Node::WorldPosition() const {
    return parent ? parent->TransformPoint(LocalPosition()) : position;
}

void Node::SetWorldPosition(Vec3 point) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(point) : point);
}

Mat4 Node::WorldRotationMatrix() const {
    return parent ? parent->WorldRotationMatrix() * RotationMatrix(rotation) : RotationMatrix(rotation);
}

Vec3 Node::WorldRotation() const {
    return EulerAngles(WorldRotationMatrix());
}

void Node::SetWorldRotation(Vec3 degrees) {
    // The transpose of a rotation is its inverse, which holds here because WorldRotationMatrix
    // leaves out scale.
    rotation = parent ? EulerAngles(glm::transpose(parent->WorldRotationMatrix()) * RotationMatrix(degrees)) : degrees;
}

void Node::LookAt(Vec3 worldPoint) {
    const Vec3 d = worldPoint - WorldPosition();
    // A positive x turns Forward down, hence -d.y: a target at an offset of (0, 1, 1) gives x =
    // -45, and one at (1, 0, 0) gives y = 90.
    SetWorldRotation(glm::degrees(Vec3(std::atan2(-d.y, std::hypot(d.x, d.z)), std::atan2(d.x, d.z), 0)));
}

Vec3 Node::Forward() const {
    return WorldRotationMatrix()[2];
}

void Node::Translate(Vec3 offset) {
    position += Transformed(RotationMatrix(rotation), offset);
}

Vec3 Node::TransformPoint(Vec3 localPoint) const {
    return Transformed(WorldMatrix(), localPoint);
}

Vec3 Node::InverseTransformPoint(Vec3 worldPoint) const {
    // The determinant goes with the cube of the scale, hence the tiny limit: a scale of 0.001
    // gives 1e-9 and is still inverted.
    const Mat4 world = WorldMatrix();
    // A node scaled to nothing has only its origin.
    if (std::abs(glm::determinant(world)) < 1e-30f) return Vec3(0);
    return glm::inverse(glm::mat3(world)) * (worldPoint - Vec3(world[3]));
}

Mat4 Node::LocalMatrix() const {
    return TransformMatrix(LocalPosition(), rotation, scale);
}

Mat4 Node::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

}
