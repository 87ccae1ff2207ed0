#include "scene/kit/Dialog.h"

#include "scene/kit/Effects.h"
#include "scene/kit/Layout.h"
#include "scene/kit/Widgets.h"
#include "ui/widgets/UIPopupTween.h"

namespace kit {
namespace {

constexpr float SidePadding = 36;

// Shows a node only while its text has something to say.
class ShownWithText : public Component {
public:
    ShownWithText(Node& shownNode, const Text& watched) : target(shownNode), text(watched) {}

private:
    void LateUpdate() override { target.SetActive(!text.GetText().empty()); }

    Node& target;
    const Text& text;
};

// Without a picture, the first line would sit right under the ribbon, whose tails reach below the frame's edge. This
// shows a gap there while the ribbon is up and the picture is not.
class RoomBelowRibbon : public Component {
public:
    RoomBelowRibbon(Node& roomNode, const Node& ribbonNode, const Node& pictureNode)
        : room(roomNode), ribbon(ribbonNode), picture(pictureNode) {}

private:
    void LateUpdate() override { room.SetActive(ribbon.IsActive() && !picture.IsActive()); }

    Node& room;
    const Node& ribbon;
    const Node& picture;
};

Node& AddFrame(Node& root, const DialogLook& look) {
    // The pop-up and the fitting both scale, so each has a node of its own.
    Node& fitted = Column(root).Sized(look.width, 0).At(0, -8);
    ShrinkToFit(fitted, 76);
    Node& frame = Column(fitted, 12, {SidePadding, 56, SidePadding, 44});
    frame.Add<Image>(Sprite::Load("panel/dialog"));
    frame.Add<UIPopupTween>();
    return frame;
}

Text& AddTitle(Node& frame, const DialogLook& look) {
    const auto ribbon = Ribbon(frame, look.title, look.width - 92, look.celebrates ? Tone::Go : Tone::Close);
    ribbon.root.Anchored(Anchor::Top).At(0, 26).ignoresLayout = true;
    frame.Add<ShownWithText>(ribbon.root, ribbon.label);
    return ribbon.label;
}

Image& AddPicture(Node& frame, const DialogLook& look) {
    const bool shines = look.celebrates && !look.picture.empty();
    Node& stage = shines ? Box(frame, 0, 160) : frame;
    if (shines) Rays(stage, 260, Color::Hex(0xffc21e));
    Image& picture = Picture(stage, look.picture, 220, 160);
    picture.GetNode().SetActive(!look.picture.empty());
    if (shines) Sparkles(stage, 260, 140);
    return picture;
}

Text& AddText(Node& frame, const Text& title, const Image& picture, const DialogLook& look) {
    constexpr float Room = 8;
    Node& room = Box(frame, 0, Room);
    room.SetActive(!look.title.empty() && look.picture.empty());
    frame.Add<RoomBelowRibbon>(room, *title.GetNode().Parent(), picture.GetNode());
    return Paragraph(frame, look.text);
}

}

Dialog::Dialog(Node& canvas, const DialogLook& look)
    : root(look.dims ? Dim(canvas, "Dialog") : Blocker(canvas, "Dialog")),
      frame(AddFrame(root, look)),
      title(AddTitle(frame, look)),
      picture(AddPicture(frame, look)),
      text(AddText(frame, title, picture, look)),
      content(Column(frame)),
      buttons(Column(frame, 6)) {
    // From behind the sheet, where it hides no word.
    if (look.celebrates) Confetti(root).GetNode().At(0, 170).MoveToBack();
}

ButtonParts Dialog::AddButton(const std::string& term, Action action, Tone tone, const std::string& icon) {
    return TextButton(buttons, term, std::move(action), {.tone = tone, .icon = icon, .width = 310});
}

ButtonParts Dialog::AddClose(Action action) {
    const auto close = IconButton(frame, "cross", std::move(action), Tone::Close, 58);
    close.root.Anchored(Anchor::TopRight).At(18, 20).ignoresLayout = true;
    return close;
}

}
