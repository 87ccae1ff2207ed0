/*
 * Checks the engine's interface, text layout, picture decoding, ray casts and animation without
 * the game. Touches are given in canvas points, turned into screen points and spread over frames,
 * so that the widgets see a finger move from Step to Step. Buttons add their names to a shared
 * list, which a test compares with the taps that should have got through; the animation test
 * collects its events there too. Layout and decoding are called directly and need no Runtime.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/data/Encoding.h"
#include "engine/scene/Gestures.h"
#include "engine/scene/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace {

using testing::ElementsAre;

struct Interface : testing::Test {
    // Comes first because the canvas below is added to this runtime's root.
    Runtime runtime{{.screenSize = {1080, 1920}}};
    Node& canvas = Application::Root().AddChild().Add<Canvas>().GetNode();
    std::vector<std::string> taps;

    Button& AddButton(Node& parent, const std::string& name, float width = 100) {
        return parent.AddChild().Sized(width, 100).Add<Button>(Action{name, [this, name] { taps.push_back(name); }});
    }
    // Spends one frame on each point and one more after the release, so that the release is
    // handled before the test goes on. The list must hold at least one point. With a single point
    // the finger rests, which makes a tap.
    void Touch(const std::vector<Vec2>& canvasPoints) {
        Input::Press(Canvas::CanvasToScreen(canvasPoints.front()));
        for (const Vec2 point : canvasPoints) {
            Input::Move(Canvas::CanvasToScreen(point));
            runtime.Step(1.0 / 30);
        }
        Input::Release(Canvas::CanvasToScreen(canvasPoints.back()));
        runtime.Step(1.0 / 30);
    }
};

TEST_F(Interface, ATouchGoesToWhatLiesOnTop) {
    AddButton(canvas, "below");
    Node& cover = canvas.AddChild().Stretched();
    // This makes the cover take touches itself, so the first touch in the middle doesn't reach the
    // button below.
    cover.Add<Image>(Color::Black()).raycastTarget = true;
    Button& above = AddButton(cover, "above");
    above.GetNode().Anchored(Anchor::TopLeft);

    Touch({{0, 0}});
    Touch({{-220, 430}});
    // Pressed on the button but let go elsewhere, which is no tap.
    Touch({{-220, 430}, {0, 0}});
    above.interactable = false;
    Touch({{-220, 430}});
    // Lets touches through the cover, so the last one reaches the lower button at the same place
    // that was blocked at first.
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    Touch({{0, 0}});
    EXPECT_THAT(taps, ElementsAre("above", "below"));
}

TEST_F(Interface, AListScrollsInsteadOfTappingGlidesAndSpringsBack) {
    auto& list = canvas.AddChild().Sized(300, 300).Add<ScrollView>();
    list.content = &list.GetNode().AddChild().AlongTop(0);
    list.content->Add<Stack>();
    // Twenty rows of 100 make a content 2000 high in a view of 300, so scrolling ends at 2000 -
    // 300 = 1700. The rows have no width of their own.
    for (int row = 0; row < 20; ++row) AddButton(*list.content, std::to_string(row), 0);

    // The view reaches down to -150 only. A row that lies beyond that edge must not be tapped.
    Touch({{0, -200}});
    Touch({{0, -100}, {0, -50}, {0, 0}});
    runtime.Run(0.2);
    // The finger moved by 100, so anything above 200 comes from the glide after the release.
    EXPECT_GT(list.content->position.y, 200);
    // The flicks push past the end, and each has three seconds to settle. The exact 1700 below
    // shows that the list came back to its edge.
    for (int flick = 0; flick < 4; ++flick) {
        Touch({{0, -100}, {0, 0}, {0, 100}});
        runtime.Run(3);
    }
    EXPECT_EQ(list.content->position.y, 1700);
    // At the end of the list the last row fills the lowest 100 of the view, from -150 to -50. A
    // hit at x = 140 also shows that the stack stretched the row to the width of the list.
    Touch({{140, -100}});
    EXPECT_THAT(taps, ElementsAre("19"));
}

TEST_F(Interface, ARestingFingerReportsNoMovement) {
    std::vector<float> movements;
    auto& drag = Application::Root().AddChild().Add<DragRecognizer>();
    drag.Listen(drag.OnGesture, [&](const Gesture& gesture) {
        if (gesture.phase == Gesture::Phase::Updated) movements.push_back(gesture.movement.y);
    });
    Touch({{0, 0}, {0, 4}, {0, 40}, {0, 40}, {0, 30}});
    // The step to 4 is too small to count as a drag. The first report is then the full 40 from the
    // start of the touch, not 36. The resting frame gives 0, and the way back from 40 to 30 gives
    // -10.
    EXPECT_THAT(movements, ElementsAre(40, 0, -10));
}

TEST_F(Interface, ATouchElsewhereEndsAnEditBeforeItTaps) {
    auto& field = canvas.AddChild().At(0, 200).Sized(200, 50).Add<InputField>("Name");
    Button& send = AddButton(canvas, "send");
    send.interactable = false;
    // The button can't be tapped until the edit ends with the right text. The tap below succeeds
    // only if the touch first ends the edit and then looks for its button.
    field.Listen(field.OnEndEdit, [&](const std::string& text) { send.interactable = text == "Jö"; });

    Touch({{0, 200}});
    Input::Type("Jöü");
    // Takes away the whole "ü", which is two bytes in UTF-8, and leaves "Jö".
    Input::Hit(Input::Key::Backspace);
    Touch({{0, 0}});
    EXPECT_THAT(taps, ElementsAre("send"));
}

TEST_F(Interface, APastedBreakOrTabInAFieldIsASpace) {
    auto& field = canvas.AddChild().At(0, 200).Sized(200, 50).Add<InputField>("Mail");
    Touch({{0, 200}});
    // The two characters of the line break become one space and the tab another, while the
    // invisible direction mark disappears.
    Input::Type("Line one\r\nLine two\t\u200e");
    // The space from the tab must still be there when more text follows.
    Input::Type("end");
    Touch({{0, 0}});
    EXPECT_EQ(field.GetText(), "Line one Line two end");
}

TEST(TextFitting, WrapsThenShrinksThenCutsShort) {
    const std::string text = "Deep in the <color=red>mountain</color> the gold is waiting";
    const TextStyle style{.size = 20};
    // A room of 0 sets no limit in that direction, so the first layout stays on one line and the
    // second can grow downwards at full size.
    const TextLayout free(text, style, {0, 0}, true), wrapped(text, style, {200, 0}, true);
    const TextLayout shrunk(text, style, {300, 22}, true), cut(text, style, {100, 14}, true);

    // The tags aren't counted as letters. "Deep in the " has 12, so the colour covers letters 12
    // to 19, and the space at 20 is plain again.
    EXPECT_EQ(free.lines.at(0).letters.size(), 40);
    EXPECT_TRUE(free.lines[0].letters[12].color && !free.lines[0].letters[20].color);
    EXPECT_EQ(wrapped.lines.size(), 2);
    EXPECT_EQ(wrapped.size, 20);
    EXPECT_TRUE(shrunk.size < 20 && shrunk.extent.x <= 300 && !shrunk.cutShort);
    // The extra half unit allows for rounding in the measured width.
    EXPECT_TRUE(cut.cutShort && cut.extent.x <= 100.5f);
}

TEST(TextFitting, ADashThatOpensOrClosesTheTextKeepsToItsWord) {
    const TextStyle style{.font = Font::Heading, .size = 36};
    const auto lineTexts = [](const TextLayout& layout) {
        std::vector<std::string> texts;
        for (const auto& line : layout.lines) {
            std::u32string letters;
            for (const auto& letter : line.letters) letters += letter.code;
            texts.push_back(EncodeUtf8(letters));
        }
        return texts;
    };
    // One long word in a frame of dashes: it shrinks, and at the smallest size breaks inside the word.
    for (const Vec2 room : {Vec2{150, 62}, Vec2{225, 62}, Vec2{400, 62}}) {
        const TextLayout framed("- Wilhelminafrederika -", style, room, false);
        const auto lines = lineTexts(framed);
        EXPECT_FALSE(framed.cutShort) << room.x;
        // With the checks at both ends, a dash that stood alone on the first or last line would
        // fail.
        EXPECT_TRUE(lines.front().starts_with("- W")) << lines.front();
        EXPECT_TRUE(lines.back().ends_with("a -")) << lines.back();
    }
    // Dashes inside a text still break as before.
    EXPECT_THAT(lineTexts(TextLayout("Gold - and more gold", {.size = 20}, {70, 0}, false)),
                ElementsAre("Gold -", "and", "more", "gold"));
}

TEST(Pictures, DamagedBytesNeverCrash) {
    const std::string gif =
        Base64Decode("R0lGODlhAQABAIAAAAAAAP///yH5BAAKAAAALAAAAAABAAEAAAICRAEAIfkEAAoAAAAsAAAAAAEAAQAAAgJMAQA7");
    const std::string png = Base64Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    // The whole pictures must decode first, or the checks on damaged copies would say little.
    EXPECT_EQ(Sprite::Decode(gif).FrameCount(), 2);
    EXPECT_EQ(Sprite::Decode(png).Size(), Vec2(1));
    // After the header, a chunk that claims more bytes than the file has.
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 33) + std::string("\0\0\x82\4gAMA", 8) + png.substr(33)));
    // Its pixels use codes that it has not defined.
    EXPECT_FALSE(Sprite::Decode(
        Base64Decode("R0lGODlhCQAJAPEAAA8RGEktWmF6fsjM0yH5BCYAAAAALAAAAAAJAAkAQAIWvH+gu+L/jEMj2HsphUJagYFpMGJAAQA7")));
    EXPECT_FALSE(Sprite::Decode("<svg width=\"9\" height=\"9\"/>"));
    for (const std::string& good : {gif, png}) {
        // Cuts the file at each length. Even the GIF with its two frames may then give one at
        // most.
        for (std::size_t at = 0; at < good.size(); ++at) {
            EXPECT_LE(Sprite::Decode(good.substr(0, at)).FrameCount(), 1);
            // Each byte is replaced in turn by three values, which also strikes the fields for the
            // size. Whatever decodes may be at most 4096 wide.
            for (const char byte : {'\0', '\x7f', '\xff'})
                EXPECT_LE(Sprite::Decode(std::string(good).replace(at, 1, 1, byte)).Size().x, 4096);
        }
    }
}

TEST_F(Interface, ARayFromTheScreenHitsTheNearestColliderDrawnThere) {
    auto& camera = Application::Root().AddChild().At(0, 20, -20).Rotated(35, 0, 0).Add<Camera>();
    Node& far = Application::Root().AddChild().At(3, 0, 5);
    // Halfway between the far box and the camera, so both boxes lie on the same line of sight and
    // distance has to decide.
    Node& near = Application::Root().AddChild().At(Lerp(far.position, camera.GetNode().position, 0.5f));
    const Collider *farBox = &far.Add<Collider>(), *nearBox = &near.Add<Collider>();

    const Vec2 point = camera.WorldToScreenPoint(far.position);
    // The box stands to the right of the camera, so it must appear right of 540, the middle of a
    // screen 1080 wide.
    EXPECT_GT(point.x, 540);
    EXPECT_EQ(Collider::Raycast(camera.ScreenPointToRay(point)), nearBox);
    // A box that is switched off no longer stops the ray, which goes on to the one behind.
    near.SetActive(false);
    EXPECT_EQ(Collider::Raycast(camera.ScreenPointToRay(point)), farBox);
    EXPECT_EQ(Collider::Raycast(camera.ScreenPointToRay(point + 200.0f)), nullptr);
}

TEST_F(Interface, AnAnimationRaisesEachEventOnceALoopAndReturnsFromATrigger) {
    Node& node = Application::Root().Instantiate([](Node& root) {
        auto& animator = root.Add<Animator>();
        animator.AddState({.name = "Swing", .loops = true, .events = {{0, "lift"}, {0.99f, "hit"}}});
        animator.AddState({.name = "Cheer", .length = 0.5f, .next = "Swing"});
        animator.AddTrigger("Won", "Cheer");
    });
    auto& animator = *node.Get<Animator>();
    // Listening starts after the node is built and still hears the event at 0, because that event
    // is raised by a frame.
    animator.Listen(animator.OnAnimationEvent, [this](const std::string& name) { taps.push_back(name); });
    animator.speed = 2;
    // At double speed this plays 1.8 seconds: one loop with "lift" and "hit", and a second that
    // hasn't come to its "hit" yet.
    runtime.Run(0.9);
    EXPECT_THAT(taps, ElementsAre("lift", "hit", "lift"));

    animator.SetTrigger("Won");
    // The trigger changes the state at once, without a frame in between.
    EXPECT_EQ(animator.CurrentState(), "Cheer");
    // Plays 0.6 seconds at double speed, more than the 0.5 of "Cheer", so its next state has taken
    // over.
    runtime.Run(0.3);
    EXPECT_EQ(animator.CurrentState(), "Swing");
}

}
