/*
 * Builds the nodes that screens are laid out with: full-size covers, columns and rows run by a
 * Stack, panels and a scrolling list. Panel and PanelColumn get their sprite from Dress, while
 * PanelColumn and ScrollList build on Column. Some components go on working after that: Shrinker
 * and ScrollThumb recompute in LateUpdate from the current sizes, and ShowWatcher passes each
 * enabling and disabling on to a handler.
 */
#include "scene/kit/Layout.h"

#include "ui/widgets/UILayoutIPhoneXRectTransform.h"

namespace kit {
namespace {

class Shrinker : public Component {
public:
    explicit Shrinker(float freeMargin) : margin(freeMargin) {}

private:
    void LateUpdate() override {
        Node& node = GetNode();
        // Stacks the children first, so that the height read below belongs to the present content
        // and not to an earlier layout.
        Stack::UpdateLayout(node);
        const float room = node.Parent()->Size().y - margin, height = node.Size().y;
        // With a parent 960 high and a margin of 76, the room is 884: a node 1000 high is scaled
        // to 0.884, and one 800 high stays at 1. A parent smaller than the margin also gives 1,
        // never a zero or negative scale.
        node.Scaled(room > 0 && height > room ? room / height : 1);
    }

    float margin;
};

// Shows how much of a list there is, and where in it the view stands.
class ScrollThumb : public Component {
public:
    explicit ScrollThumb(const ScrollView& scrolled) : view(scrolled) {}

private:
    void LateUpdate() override {
        constexpr float Margin = 12, Shortest = 44;
        const float shown = view.GetNode().Size().y, all = view.content->Size().y, track = shown - 2 * Margin;
        const bool scrolls = all > shown + Margin;
        // Only the image is switched off. The node stays active, so that this update keeps running
        // and can bring the thumb back when the list grows.
        GetNode().Get<Image>()->SetEnabled(scrolls);
        if (!scrolls) return;
        const float length = std::max(Shortest, track * shown / all);
        // A position of 1 is the top of the list. For a view 500 high on a list of 1000, the track
        // is 476 and the thumb 238, so it travels from -12 down to -250. The clamp keeps it on the
        // track when the view is pulled past an end.
        GetNode().Sized(8, length).At(-5, -Margin - (track - length) * Clamp01(1 - view.VerticalNormalizedPosition()));
    }

    const ScrollView& view;
};

class ShowWatcher : public Component {
public:
    explicit ShowWatcher(std::function<void(bool)> handler) : changed(std::move(handler)) {}

private:
    void OnEnable() override { changed(true); }
    void OnDisable() override { changed(false); }

    // Must not be empty, as it is called without a check and an empty std::function throws.
    std::function<void(bool)> changed;
};

}

Node& Blocker(Node& parent, std::string name) {
    Node& blocker = parent.AddChild(std::move(name)).Stretched();
    blocker.Add<Image>().raycastTarget = true;
    return blocker;
}

Node& Dim(Node& parent, std::string name, float darkness) {
    Node& dim = parent.AddChild(std::move(name)).Stretched();
    dim.Add<Image>(Color::Hex(0x140c1c, darkness)).raycastTarget = true;
    return dim;
}

Node& SafeArea(Node& parent) {
    Node& area = parent.AddChild("SafeArea").Stretched();
    area.Add<Quillory::UILayoutIPhoneXRectTransform>();
    return area;
}

Node& Column(Node& parent, float spacing, Insets padding) {
    Node& column = parent.AddChild("Column");
    column.Add<Stack>(Stack::Axis::Vertical, spacing, padding);
    return column;
}

Node& Row(Node& parent, float height, float spacing, Align along) {
    Node& row = parent.AddChild("Row").Sized(0, height);
    auto& stack = row.Add<Stack>(Stack::Axis::Horizontal, spacing);
    // Keeps the width that the parent gives; fitted to its children, the row would have no spare
    // width for the alignment to share out.
    stack.fitsContent = false;
    stack.along = along;
    return row;
}

Node& Box(Node& parent, float width, float height) {
    return parent.AddChild("Box").Sized(width, height);
}

Node& Panel(Node& parent, Surface surface, float width, float height) {
    return Dress(parent.AddChild("Panel").Sized(width, height), surface).GetNode();
}

Node& PanelColumn(Node& parent, Surface surface, float spacing, float padding) {
    // These have a lip and a shadow along their lower edge.
    const bool isRaised = surface != Surface::Inset && surface != Surface::Dark;
    return Dress(Column(parent, spacing, {padding, padding, padding, padding + (isRaised ? 8 : 0)}), surface).GetNode();
}

Image& Dress(Node& node, Surface surface) {
    // Indexed by Surface, so the order must match the enumerators, from Card to Framed. A surface
    // added there without a sprite here makes at() throw.
    constexpr std::array Sprites{"panel/card", "panel/card_gold", "panel/parchment", "panel/inset",
                                 "panel/wood", "panel/pill",      "panel/bubble",    "panel/dialog"};
    return node.Add<Image>(Sprite::Load(Sprites.at(std::size_t(surface))));
}

ScrollListParts ScrollList(Node& parent, float spacing, Insets padding) {
    Node& root = parent.AddChild("List").Stretched();
    auto& view = root.Add<ScrollView>();
    view.content = &Column(root, spacing, padding).AlongTop(0);

    // A child of the root and not of the content, so that it does not scroll away with the rows.
    Node& thumb = root.AddChild("Thumb").Anchored(Anchor::TopRight);
    thumb.Add<Image>(Sprite::Load("panel/rounded"), Color::Hex(0xf5a81c)).borderScale = 0.2f;
    thumb.Add<ScrollThumb>(view);
    return {root, view, *view.content};
}

void ShrinkToFit(Node& node, float margin) {
    node.Add<Shrinker>(margin);
}

void OnShownChanged(Node& node, std::function<void(bool isShown)> handler) {
    node.Add<ShowWatcher>(std::move(handler));
}

}
