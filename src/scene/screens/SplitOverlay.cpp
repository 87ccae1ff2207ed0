/*
 * Builds two dimmed strips for UISplitOverlay, along the top and the bottom. Both start at height
 * 0, so nothing is dimmed until they are resized.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UISplitOverlay.h"

namespace scene {

Node& BuildSplitOverlay(Node& canvas) {
    Node& root = canvas.AddChild("SplitOverlay").Stretched();
    auto& overlay = root.Add<Tallowfen::UI::UISplitOverlay>();
    overlay.OverlayTop = &kit::Dim(root, "Top").AlongTop(0);
    overlay.OverlayBottom = &kit::Dim(root, "Bottom").AlongBottom(0);
    return root;
}

}
