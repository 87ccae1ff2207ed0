/*
 * Holds the widgets that the reward screens share. The centring component lays out its column
 * again at every late update, measures it and sets its scale and position, so a change of content
 * or of the parent's size is taken up by itself. The builders put kit parts together and return
 * the pieces that a caller has to fill or switch.
 */
#include "scene/rewards/RewardWidgets.h"

namespace scene {
namespace {

// Keeps a column in the middle of its parent and clear of the strip along its top, scaling it down where the rest is
// too low for it.
class CentredBelow : public Component {
public:
    explicit CentredBelow(float clearTop) : strip(clearTop) {}

    // The column is scaled for the tallest of these sets of its children, also while another set is shown.
    std::vector<std::vector<Node*>> turns;

private:
    void LateUpdate() override {
        constexpr float Margin = 14;
        Node& node = GetNode();
        // The layout is brought up to date first, because the height read next depends on it.
        Stack::UpdateLayout(node);
        const float room = node.Parent()->Size().y, height = node.Size().y;
        // An empty column has no height to divide by and keeps its last scale.
        if (height <= 0) return;
        const float tallest = std::max(height, TallestTurn());
        // With room 600, a strip of 100 and a height of 700, the limits are 572 and 486, so the
        // scale is 486 / 700, about 0.69. The clamp keeps small columns from being enlarged and
        // the scale from going negative in a tiny parent.
        const float scale = std::clamp(std::min(room - 2 * Margin, room - strip - Margin) / tallest, 0.0f, 1.0f);
        node.Scaled(scale);
        // The column only ever moves down from the middle. In the same example it goes to 300 -
        // 100 - 243 = -43, which puts its top right under the strip; without a strip it stays at
        // 0.
        node.position.y = std::min(0.0f, room / 2 - strip - height * scale / 2);
    }

    // The children that take no turns are shown with every set.
    float TallestTurn() const {
        if (turns.empty()) return 0;
        const auto* stack = GetNode().Get<Stack>();
        const auto takesTurns = [&](const Node* child) {
            return std::ranges::any_of(turns, [&](const auto& turn) { return std::ranges::count(turn, child) > 0; });
        };
        float shared = stack->padding.top + stack->padding.bottom;
        int parts = 0;
        for (const Node* child : GetNode().Children())
            if (child->IsActive() && !child->ignoresLayout && !takesTurns(child)) shared += child->Size().y, ++parts;
        float tallest = 0;
        for (const auto& turn : turns) {
            // Shared children of 100 and 40 with spacing 14 and no padding make 140. A set with
            // one child of 200 adds two gaps and comes to 368, while a set of two at 60 adds three
            // gaps and comes to 302, so 368 counts.
            float height = shared + stack->spacing * float(parts + int(turn.size()) - 1);
            for (Node* child : turn) height += HeightOf(*child);
            tallest = std::max(tallest, height);
        }
        return tallest;
    }

    // A hidden child is laid out as it would be in the column, across its whole width.
    static float HeightOf(Node& child) {
        // Shown children were already measured by the layout at the start of the update.
        if (!child.IsActive()) {
            child.anchorMin.x = 0;
            child.anchorMax.x = 1;
            child.sizeDelta.x = 0;
            Stack::UpdateLayout(child);
        }
        return child.Size().y;
    }

    float strip;
};

}

using namespace kit;

Node& CentredColumn(Node& parent, float spacing, float clearTop) {
    // Only the width is fixed; the height follows from the children.
    Node& column = Column(parent, spacing).Sized(484, 0);
    column.Add<CentredBelow>(clearTop);
    return column;
}

void ScaleForTallestTurn(Node& column, std::vector<std::vector<Node*>> turns) {
    // Works only on a column made by CentredColumn, since the component is used without a check. A
    // second call replaces the earlier sets.
    column.Get<CentredBelow>()->turns = std::move(turns);
}

Node& Sheet(Node& column, const std::string& picture) {
    Node& sheet = PanelColumn(column, Surface::Framed, 12, 34);
    if (!picture.empty()) kit::Picture(sheet, picture, 220, 160);
    return sheet;
}

GlowingButtonParts GlowingButton(Node& column, const std::string& term, Action action) {
    // The box gives the glow and the button one shared place in the column, so they overlap
    // instead of stacking.
    Node& place = Box(column, 0, 68);
    Node& glow = Sparkles(place, 340, 80).GetNode();
    const auto button = TextButton(place, term, std::move(action), {.width = 310});
    // The button was added later and would hide the glow.
    glow.MoveToFront();
    return {button, glow};
}

std::tuple<Node*, Node*, Node*> AddShareButtons(Node& column, Action messenger, Action whatsApp, Action native) {
    const auto add = [&](const char* term, Action action, Tone tone, const char* icon) {
        return &TextButton(column, term, std::move(action), {.tone = tone, .icon = icon, .width = 310}).root;
    };
    // A braced list is evaluated from left to right, so this is also the order of the buttons in
    // the column.
    return {add("FriendsInvite.Messenger", std::move(messenger), Tone::Plain, "mail"),
            add("FriendsInvite.WhatsApp", std::move(whatsApp), Tone::Go, "phone"),
            add("FriendsInvite.Native", std::move(native), Tone::Go, "share")};
}

Text& StatTile(Node& row, const std::string& icon, const std::string& captionTerm, float width) {
    Node& tile = Panel(row, Surface::Inset, width, 104);
    Label(tile, captionTerm, BodyStyle(19), width - 16, 28).GetNode().At(0, -29);
    const auto amount = Amount(tile, icon, 50);
    amount.root.At(0, 15);
    // Without an icon name the picture is hidden, and the number stands alone.
    amount.icon.GetNode().SetActive(!icon.empty());
    return amount.value;
}

std::pair<Text*, Text*> AddSeasonStanding(Node& column) {
    Node& row = Row(column, 104);
    return {&StatTile(row, "gold", "SeasonChallenge.Page2.Gold", 206),
            &StatTile(row, "ticket", "SeasonChallenge.Page2.Tickets", 206)};
}

Text& WinnerPlate(Node& column) {
    Node& plate = Panel(column, Surface::GoldCard, 0, 84);
    Text& name = Label(plate, "SeasonChallenge.Winner.Unknown", HeadingStyle(36), 0, 0);
    name.GetNode().Stretched({16, 8, 16, 14});
    // A name is free text, so anything in it that looks like a tag is shown as it is.
    name.readsTags = false;
    return name;
}

}
