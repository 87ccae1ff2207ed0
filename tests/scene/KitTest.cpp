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
        kit::Box(dialog->content, 0, 700);
        buttons = {&dialog->AddButton("Button.OK", {}).root, &dialog->AddClose({}).root};
    });
    runtime.Run(1);
    Canvas::ForceUpdate();

    const Canvas& canvas = *Canvas::Instance;
    for (Node* button : buttons) {
        EXPECT_EQ(canvas.VisibleBounds(*button), canvas.Bounds(*button));
        EXPECT_EQ(canvas.HitTest(Canvas::CanvasToScreen(canvas.Bounds(*button).Center())), button);
    }
    EXPECT_EQ(canvas.HitTest({2, 2}), &dialog->root);
}

}
