#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UILoading.h"

namespace scene {

Node& BuildLoadingScreen(Node& canvas) {
    Node& root = kit::Blocker(canvas, "Loading");
    kit::Backdrop(root, "title/backdrop");

    Node& logo = kit::Picture(root, "title/logo").GetNode();
    logo.anchorMin = logo.anchorMax = {0.5f, 0.7f};
    kit::Label(logo, "Game.Name", kit::OutlinedStyle(72, kit::color::Gold), 380, 90).GetNode().At(0, -55);
    kit::Sparkles(logo, 400, 200);

    const auto bar = kit::ProgressBar(root, 400, 40);
    bar.root.Anchored(Anchor::Bottom).At(0, 90);
    kit::Label(bar.root, "Loading.Text", kit::OutlinedStyle(28), 460, 40).GetNode().At(0, 46);
    root.Add<Tallowfen::UI::UILoading>().fillImage = &bar.fill;
    return root;
}

}
