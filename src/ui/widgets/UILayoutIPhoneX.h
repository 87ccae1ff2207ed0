#pragma once

#include "engine/Engine.h"

namespace Quillory {

// Moves an element that hangs from the top or stands on the bottom clear of a tall iPhone's notch and home bar, once.
class UILayoutIPhoneX : public Component {
public:
    static constexpr int SafeMargin = 44;

    // Moves by the offset instead of to it.
    bool isIncrementalOffset = false;
    // For the bottom offset alone.
    float offsetFactor = 1;
    int offsetTop = -SafeMargin;
    int offsetBottom = SafeMargin;

    static bool IsIphoneX();
    // On such a phone, moves a rectangle down and then raises its lower edge, each by a number of margins.
    static void KeepClearOfEdges(Node& rectangle, float factorTop, float factorBottom);

    void SetAnchorPosition();

private:
    void OnCreate() override;
};

}
