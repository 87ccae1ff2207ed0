/*
 * Builds kit dialogs on a bare canvas with its own camera, lets the runtime run, and then judges
 * them by bounds and hit tests. The nodes are created inside Instantiate, while the handles to
 * them live in the test body so that they can be measured afterwards. Layout has to be brought up
 * to date before each measurement.
 */
#include "scene/kit/Kit.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/world/Camera.h"

namespace {

TEST(Kit, ADialogThatOutgrowsALowScreenStaysOnItAndStopsEveryTouch) {
    Runtime runtime{{.screenSize = {768, 1024}}};
    std::optional<kit::Dialog> dialog;
    std::vector<Node*> buttons;
    Application::Root().Instantiate([&](Node& root) {
        Node& canvas = root.AddChild();
        canvas.Add<Canvas>().camera = &root.Add<Camera>();
        dialog.emplace(canvas, kit::DialogLook{.title = "Button.OK", .picture = "picture/gift"});
        // This filler is what makes the dialog too tall for the screen.
        kit::Box(dialog->content, 0, 700);
        buttons = {&dialog->AddButton("Button.OK", {}).root, &dialog->AddClose({}).root};
    });
    runtime.Run(1);
    Canvas::ForceUpdate();

    const Canvas& canvas = *Canvas::Instance;
    for (Node* button : buttons) {
        // Equal rectangles mean that no edge of the button is clipped.
        EXPECT_EQ(canvas.VisibleBounds(*button), canvas.Bounds(*button));
        EXPECT_EQ(canvas.HitTest(Canvas::CanvasToScreen(canvas.Bounds(*button).Center())), button);
    }
    // A point at the very corner, away from the buttons, must still hit the dialog's root, or
    // touches would reach what lies behind it.
    EXPECT_EQ(canvas.HitTest({2, 2}), &dialog->root);
}

TEST(Kit, ADialogsFirstLineKeepsClearOfItsRibbon) {
    Runtime runtime{{.screenSize = {540, 960}}};
    std::optional<kit::Dialog> plain, pictured;
    Application::Root().Instantiate([&](Node& root) {
        Node& canvas = root.AddChild();
        canvas.Add<Canvas>().camera = &root.Add<Camera>();
        plain.emplace(canvas, kit::DialogLook{.title = "Button.OK", .text = "Button.OK"});
        pictured.emplace(canvas, kit::DialogLook{.title = "Button.OK", .text = "Button.OK", .picture = "picture/gift"});
        // Only one dialog is active at a time, so each is laid out and measured alone.
        pictured->root.SetActive(false);
    });
    runtime.Run(1);
    const auto gapBelowRibbon = [](const kit::Dialog& dialog) {
        Canvas::ForceUpdate();
        const Canvas& canvas = *Canvas::Instance;
        // The first line is the picture if there is an active one, otherwise the text.
        const Node& first = dialog.picture.GetNode().IsActive() ? dialog.picture.GetNode() : dialog.text.GetNode();
        // Here y grows upwards, so this is the ribbon's lower edge minus the first line's upper
        // edge: 600 and 570 give a gap of 30, and an overlap gives a negative number.
        return canvas.Bounds(*dialog.title.GetNode().Parent()).min.y - canvas.Bounds(first).max.y;
    };
    const float plainGap = gapBelowRibbon(*plain);
    plain->root.SetActive(false);
    pictured->root.SetActive(true);
    runtime.Run(1);
    // The ribbon's tails reach down beside the first line; a picture brings its own margin and needs no more.
    EXPECT_GE(plainGap, 20);
    EXPECT_LT(gapBelowRibbon(*pictured), plainGap);
}

}
