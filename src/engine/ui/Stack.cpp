/*
 * Lays out a tree of nodes in one recursive walk. On the way down each stack anchors its children,
 * which settles the width of those that fill it; on the way back up it places them by the sizes
 * they have by then.
 */
#include "engine/ui/Stack.h"

#include "engine/scene/Node.h"

inline namespace engine {
namespace {

constexpr int X = 0, Y = 1;

bool TakesPart(const Node& child) {
    return child.IsActive() && !child.ignoresLayout;
}

// Such a child is not stretched even at size 0, as an empty growing text is.
bool SizesItself(const Node& node, int axis) {
    const auto* text = node.Get<Text>();
    const auto* stack = node.Get<Stack>();
    return (text && text->sizing == (axis == Y ? Text::Sizing::GrowHeight : Text::Sizing::GrowWidth)) ||
           (stack && stack->fitsContent && (stack->axis == Stack::Axis::Vertical) == (axis == Y));
}

}

// Widths flow down to the children before heights flow back up.
void Stack::UpdateLayout(Node& node) {
    auto* stack = node.Get<Stack>();
    if (stack) stack->AnchorChildren();
    if (auto* text = node.Get<Text>()) text->ApplySizing();
    for (const auto& child : node.ChildNodes())
        if (child->IsActive()) UpdateLayout(*child);
    if (stack) stack->PlaceChildren();
}

void Stack::AnchorChildren() {
    const int main = axis == Axis::Vertical ? Y : X, cross = 1 - main;
    const float low = cross == X ? padding.left : padding.bottom, high = cross == X ? padding.right : padding.top;
    // Y points up, so Start, the top, is an anchor of 1.
    const float share = cross == X ? AlignedShare(across) : 1 - AlignedShare(across);
    for (Node* child : GetNode().Children()) {
        if (!TakesPart(*child)) continue;
        // Filling sets the size to minus the padding, say -30 for 10 and 20, so the child still
        // counts as filling in the next pass.
        const bool fills = child->sizeDelta[cross] <= 0 && !SizesItself(*child, cross);
        child->anchorMin[main] = child->anchorMax[main] = main == Y ? 1 : 0;
        child->anchorMin[cross] = fills ? 0 : share;
        child->anchorMax[cross] = fills ? 1 : share;
        if (fills) child->sizeDelta[cross] = -low - high;
    }
}

void Stack::PlaceChildren() {
    const int main = axis == Axis::Vertical ? Y : X, cross = 1 - main;
    const float low = cross == X ? padding.left : padding.bottom, high = cross == X ? padding.right : padding.top;
    const float before = main == Y ? padding.top : padding.left, after = main == Y ? padding.bottom : padding.right;
    auto children = GetNode().Children();
    std::erase_if(children, [](const Node* child) { return !TakesPart(*child); });

    // Without the check for no children, size() - 1 would wrap round to a huge number.
    float length = before + after + (children.empty() ? 0 : spacing * float(children.size() - 1));
    for (const Node* child : children) length += child->sizeDelta[main];
    // The difference is added because sizeDelta comes on top of what the anchors span.
    if (fitsContent) GetNode().sizeDelta[main] += length - GetNode().Size()[main];

    // A stack that fits its content has no room left here. Otherwise 100 of room for 60 of
    // content, centred, starts 20 further on.
    float next = before + (GetNode().Size()[main] - length) * AlignedShare(along);
    for (Node* child : children) {
        const Vec2 size = child->sizeDelta, pivot = child->pivot;
        const float share = child->anchorMin[cross];
        // At 10 from the top, a child 40 high with its pivot in the middle goes to -30.
        child->position[main] = main == Y ? -next - size.y * (1 - pivot.y) : next + size.x * pivot.x;
        child->position[cross] = Lerp(low, -high, share) + size[cross] * (pivot[cross] - share);
        next += size[main] + spacing;
    }
}

}
