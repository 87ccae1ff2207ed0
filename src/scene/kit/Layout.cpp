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
        Stack::UpdateLayout(node);
        const float room = node.Parent()->Size().y - margin, height = node.Size().y;
        node.Scaled(room > 0 && height > room ? room / height : 1);
    }

    float margin;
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
    constexpr std::array Sprites{"panel/card", "panel/card_gold", "panel/parchment", "panel/inset",
                                 "panel/wood", "panel/pill",      "panel/bubble",    "panel/dialog"};
    return node.Add<Image>(Sprite::Load(Sprites.at(std::size_t(surface))));
}

ScrollListParts ScrollList(Node& parent, float spacing, Insets padding) {
    Node& root = parent.AddChild("List").Stretched();
    auto& view = root.Add<ScrollView>();
    view.content = &Column(root, spacing, padding).AlongTop(0);
    return {root, view, *view.content};
}

void ShrinkToFit(Node& node, float margin) {
    node.Add<Shrinker>(margin);
}

}
