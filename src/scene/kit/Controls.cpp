/*
 * Builds the kit's buttons, text field and checkbox from nodes, pictures and labels. The button
 * builders finish through Tappable, which adds the action and the click sound, and hand back their
 * parts for the caller to fill in or change. A button's tone picks its sprite, and on a text
 * button the label's outline too, from one table.
 */
#include "scene/kit/Controls.h"

#include "Sound/PlaySoundOnButtonClick.h"
#include "scene/kit/Layout.h"
#include "scene/kit/Widgets.h"

namespace kit {
namespace {

struct ToneLook {
    const char* sprite;
    Color outline;
};

// The rows stand in the order of the tones' values, so a new tone needs its row at the same place.
// A value beyond the table makes at() throw.
const ToneLook& LookOf(Tone tone) {
    static constexpr std::array<ToneLook, 6> Looks{{{"green", Color::Hex(0x1f520f)},
                                                    {"red", Color::Hex(0x741512)},
                                                    {"gold", Color::Hex(0x7a4205)},
                                                    {"blue", Color::Hex(0x123f73)},
                                                    {"wood", color::Outline},
                                                    {"grey", Color::Hex(0x4d4842)}}};
    return Looks.at(std::size_t(tone));
}

// Keeps a line as wide as the text above it, whatever the language.
class Underline : public Component {
public:
    explicit Underline(const Text& underlined) : text(underlined) {}

private:
    void LateUpdate() override {
        const Vec2 extent = text.Extent();
        GetNode().Sized(extent.x, 1.5f).At(0, -extent.y / 2);
    }

    // The line is a child of this text's node, so the reference holds for as long as the line is
    // there.
    const Text& text;
};

}

Button& Tappable(Node& node, Action action) {
    auto& button = node.Add<Button>(std::move(action));
    node.Add<Tallowfen::PlaySoundOnButtonClick>();
    return button;
}

Sprite ButtonSprite(Tone tone) {
    return Sprite::Load(std::string("button/") + LookOf(tone).sprite);
}

ButtonParts TextButton(Node& parent, const std::string& term, Action action, const ButtonLook& look) {
    Node& root = parent.AddChild("Button").Sized(look.width, look.height);
    auto& face = root.Add<Image>(ButtonSprite(look.tone));
    // The measures below are meant for a height of 68 and scale with it, up to 1.3 times. A height
    // of 56 gives about 0.82, so an icon of 42 comes out near 35.
    const float unit = std::min(look.height / 68, 1.3f);
    face.borderScale = unit;

    // The face's lower part is its edge and shadow, so what is on it sits above the middle.
    Insets margins{14 * unit, 4 * unit, 14 * unit, 14 * unit};
    Image* icon = nullptr;
    if (!look.icon.empty()) {
        icon = &Icon(root, look.icon, 42 * unit);
        icon->GetNode().Anchored(Anchor::Left).At(16 * unit, 5 * unit);
        // Clears the icon: it ends at 16 + 42 = 58 units, and the text now starts at 14 + 46 = 60.
        margins.left += 46 * unit;
        // A wide button can afford to keep its label near the middle.
        margins.right += std::clamp(look.width - 270, 0.0f, 24.0f);
    }
    // The lettering stops shrinking at 21. A height of 56 gives 23, while 48 would give 19.8 and
    // is held at 21.
    Text& label = Label(root, term, OutlinedStyle(std::max(28 * unit, 21.0f)), 0, 0);
    label.style.outlineColor = LookOf(look.tone).outline;
    label.GetNode().Stretched(margins);
    return {root, Tappable(root, std::move(action)), face, label, icon};
}

ButtonParts IconButton(Node& parent, const std::string& icon, Action action, Tone tone, float size) {
    Image& face = Picture(parent, std::string("button/round_") + LookOf(tone).sprite, size, size);
    Node& root = face.GetNode();
    Image& picture = Icon(root, icon, size * 0.64f);
    picture.GetNode().At(0, size * 0.05f);
    // Starts empty, for a caller that wants a caption on the lower edge. A button of 80 gets
    // lettering of 20; below 64 it stays at 16, and above 88 at 22.
    Text& label = Label(root, "", OutlinedStyle(std::clamp(size * 0.25f, 16.0f, 22.0f)), size * 1.3f, 28);
    label.style.wraps = false;
    label.GetNode().At(0, -size * 0.44f);
    return {root, Tappable(root, std::move(action)), face, label, &picture};
}

ButtonParts LinkButton(Node& parent, const std::string& term, Action action, Color tint, float width) {
    Node& root = parent.AddChild("Link").Sized(width, 52);
    Text& label = Label(root, term, BodyStyle(21, tint), 0, 0);
    label.style.wraps = false;
    Node& line = label.GetNode().Stretched().AddChild("Line");
    line.Add<Underline>(label);
    // A link has no face but its line, so the line's picture is returned as one. Tinting the face
    // therefore recolours the line and not the words, and the icon is null.
    return {root, Tappable(root, std::move(action)), line.Add<Image>(tint), label, nullptr};
}

InputField& TextField(Node& parent, const std::string& name, const std::string& placeholderTerm, float width) {
    Node& root = parent.AddChild("Field").Sized(width, 58);
    root.Add<Image>(Sprite::Load("panel/field"));
    const auto addLine = [&](const std::string& term, Color tint) -> Text& {
        Text& line = Label(root, term, LeftAligned(BodyStyle(22, tint)), 0, 0);
        line.style.wraps = false;
        line.GetNode().Stretched({16, 6, 16, 2});
        return line;
    };
    auto& field = root.Add<InputField>(name);
    // Placeholder and typed text fill the same space, so only one of them should be visible at a
    // time.
    field.placeholder = &addLine(placeholderTerm, color::FadedInk.WithAlpha(0.7f)).GetNode();
    field.label = &addLine("", color::Ink);
    // What the player types is shown as typed, even if it looks like a tag.
    field.label->readsTags = false;
    return field;
}

Toggle& Checkbox(Node& parent, const std::string& name, const std::string& term, float width) {
    Node& root = parent.AddChild("Checkbox").Sized(width, 48);
    Node& box = Picture(root, "panel/toggle", 40, 40).GetNode().Anchored(Anchor::Left);
    Label(root, term, LeftAligned(BodyStyle(20)), 0, 0).GetNode().Stretched({52, 0, 0, 0});
    // Sits on the root and not on the box, so that the words beside the box belong to the toggle
    // too.
    auto& toggle = root.Add<Toggle>(name);
    // The mark is larger than its box and set off centre, so it juts out by 6 at the top and
    // right.
    toggle.checkmark = &Icon(box, "check_green", 44).GetNode().At(4, 4);
    return toggle;
}

}
