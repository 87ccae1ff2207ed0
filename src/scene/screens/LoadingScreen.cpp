/*
 * Builds the loading screen, a blocking backdrop with logo and progress bar, and gives the bar's
 * fill image to UILoading.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UILoading.h"

namespace scene {

Node& BuildLoadingScreen(Node& canvas) {
    Node& root = kit::Blocker(canvas, "Loading");
    kit::Backdrop(root, "title/backdrop");

    Node& logo = kit::Picture(root, "title/logo").GetNode();
    // Equal anchors pin the logo to one point, 78% up the screen, so it keeps its size when the
    // screen's height differs.
    logo.anchorMin = logo.anchorMax = {0.5f, 0.78f};
    kit::Label(logo, "Game.Name", kit::OutlinedStyle(72, kit::color::Gold), 380, 90).GetNode().At(0, -55);
    kit::Sparkles(logo, 400, 200);

    const auto bar = kit::ProgressBar(root, 440, 44);
    bar.root.Anchored(Anchor::Bottom).At(0, 44);
    bar.label.SetTerm("Loading.Text");
    root.Add<Tallowfen::UI::UILoading>().fillImage = &bar.fill;
    return root;
}

}
