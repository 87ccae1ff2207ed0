/*
 * Builds a screen-blocking spinner, a pickaxe within a ring of ten dots that are handed to
 * UIWaitingSpinner in clockwise order.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIWaitingSpinner.h"

namespace scene {

Node& BuildWaitingSpinner(Node& canvas) {
    Node& root = kit::Blocker(canvas, "WaitingSpinner");
    Node& plate = kit::Picture(root, "panel/medal", 124, 124).GetNode();
    kit::Picture(plate, "fx/dot", 94, 94).color = kit::color::Outline;
    kit::Icon(plate, "pickaxe", 44);
    auto& spinner = root.Add<Tallowfen::UI::UIWaitingSpinner>();
    constexpr int Dots = 10;
    for (int i = 0; i < Dots; ++i) {
        const float angle = glm::radians(360.0f * float(i) / Dots);
        Image& dot = kit::Picture(plate, "fx/dot", 14, 14);
        // Sine for x and cosine for y start the ring at the top: dot 0 is at (0, 35), dot 5 at (0,
        // -35).
        dot.GetNode().At(35 * std::sin(angle), 35 * std::cos(angle));
        // Alpha climbs from 0 to 0.9 around the ring, which looks like a fading tail.
        dot.color = kit::color::Gold.WithAlpha(float(i) / Dots);
        spinner.dots.push_back(&dot);
    }
    return root;
}

}
