#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Dims the screen from the top and from the bottom, and leaves a band between them clear.
class UISplitOverlay : public Component {
public:
    Node* OverlayTop = nullptr;
    Node* OverlayBottom = nullptr;

    void SetSplit(float topHeight, float bottomHeight) {
        OverlayTop->sizeDelta.y = topHeight;
        OverlayBottom->sizeDelta.y = bottomHeight;
    }
};

}
