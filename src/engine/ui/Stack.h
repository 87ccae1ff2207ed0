#pragma once

#include "engine/ui/Text.h"

inline namespace engine {

// Lines up the shown children of its node, from the top or from the left. It sets their anchors and positions; their
// sizes along the line are their own.
class Stack : public Component {
public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    float spacing = 0;
    Insets padding;
    // The node's length follows its children. Otherwise `along` places them in the room there is.
    bool fitsContent = true;
    Align along = Align::Center;
    // A child without a size across the line fills it; `across` places the others.
    Align across = Align::Center;

    explicit Stack(Axis direction = Axis::Vertical, float gap = 0, Insets margins = {})
        : axis(direction), spacing(gap), padding(margins) {}

    // Brings the stacks and growing texts on and below a node up to date. It runs before every drawing and touch;
    // call it only to measure something that was changed in this frame.
    static void UpdateLayout(Node& node);

private:
    void AnchorChildren();
    void PlaceChildren();
};

}
