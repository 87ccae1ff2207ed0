#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/data/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

// A page of letters that no page before it had, as a list of titles in Chinese brings.
std::string Page(int page) {
    constexpr char32_t First = 0x4E00;
    constexpr int Letters = 900, PerLine = 25;
    std::u32string letters;
    for (int at = 0; at < Letters; ++at) {
        letters += char32_t(First + page * Letters + at);
        if (at % PerLine == PerLine - 1) letters += '\n';
    }
    return EncodeUtf8(letters);
}

struct TextDrawing : testing::Test {
    const Window window{Window::Kind::Offscreen, "Tallowfen", Vec2(16)};
    Runtime runtime;
    Renderer renderer;
    Node& canvas = Application::Root().AddChild().Add<Canvas>().GetNode();
};

TEST_F(TextDrawing, APageOfAnyLettersDrawsInAFewCalls) {
    Text& text = canvas.AddChild().Stretched().Add<Text>(TextStyle{.size = 20, .wraps = false, .minScale = 1});

    // The most calls of the frame that shows the page first and of the next. The atlas runs full on the tenth page, and
    // that frame draws from two; what came while it was full starts over with it, also when that page comes back.
    const auto drawCalls = [&](int page) {
        text.SetText(Page(page));
        int most = 0;
        for (int frame = 0; frame < 2; ++frame) {
            runtime.Step(1.0 / 30);
            most = std::max(most, renderer.Draw().drawCalls);
        }
        return most;
    };
    const int first = drawCalls(0);
    EXPECT_LE(first, 8);
    for (const int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9})
        EXPECT_LE(drawCalls(page), first + 4) << "page " << page;
}

TEST_F(TextDrawing, AnEmojiKeepsItsColoursInTextOfAnyColour) {
    canvas.AddChild().Stretched().Add<Text>(TextStyle{.size = 120, .color = Color::Black(), .outline = 4}, "🔥");
    runtime.Step(1.0 / 30);
    renderer.Draw();
    const TempFolder folder;
    ASSERT_TRUE(renderer.SavePng(folder.path / "fire.png"));
    const Sprite shot = Sprite::Decode(ReadFile(folder.path / "fire.png").value());
    ASSERT_TRUE(shot);
    const Bitmap& pixels = shot.GetPicture()->frames.at(0).bitmap;
    int flames = 0;
    for (std::size_t at = 0; at + 3 < pixels.pixels.size(); at += 4)
        flames += pixels.pixels[at] > 180 && pixels.pixels[at] > pixels.pixels[at + 2] + 100;
    // The flame is orange over a good part of its picture, about 130 pixels square.
    EXPECT_GT(flames, 2000);
}

}
