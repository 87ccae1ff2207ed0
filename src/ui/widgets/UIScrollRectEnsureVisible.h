#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Scrolls a list so that one of its elements comes into view.
class UIScrollRectEnsureVisible : public Component {
public:
    // Unless they are set: the scroll view on this node, and its content.
    ScrollView* scrollRect = nullptr;
    Node* content = nullptr;
    Node* MaskTransform = nullptr;
    // How far above the asked height the element's pivot ends up.
    float offset = 100;

    // The height runs from 0 at the bottom of a reference screen to 1 at the top of the list.
    void ScrollChildToViewportPoint(const Node& target, float viewPortpointY);
    void CenterOnItem(const Node& target);

private:
    void OnCreate() override;
};

}
