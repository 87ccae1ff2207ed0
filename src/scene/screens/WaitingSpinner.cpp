#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIWaitingSpinner.h"

namespace scene {

Node& BuildWaitingSpinner(Node& canvas) {
    Node& root = kit::Blocker(canvas, "WaitingSpinner");
    Node& plate = kit::Picture(root, "panel/medal", 124, 124).GetNode();
    auto& spinner = root.Add<Tallowfen::UI::UIWaitingSpinner>();
    constexpr int Dots = 10;
    for (int i = 0; i < Dots; ++i) {
        const float angle = glm::radians(360.0f * float(i) / Dots);
        Image& dot = kit::Picture(plate, "fx/dot", 16, 16);
        dot.GetNode().At(32 * std::sin(angle), 32 * std::cos(angle));
        dot.color.a = float(i) / Dots;
        spinner.dots.push_back(&dot);
    }
    return root;
}

}
