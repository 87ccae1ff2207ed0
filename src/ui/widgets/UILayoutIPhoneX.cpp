/*
 * Shifts interface elements on iOS devices whose screen measures exactly 1125 by 2436. OnCreate
 * and KeepClearOfEdges check for the device themselves; SetAnchorPosition does not and moves the
 * node anywhere.
 */
#include "ui/widgets/UILayoutIPhoneX.h"

namespace Quillory {

bool UILayoutIPhoneX::IsIphoneX() {
    return Application::Platform() == RuntimePlatform::Ios && Application::ScreenSize() == Vec2(1125, 2436);
}

void UILayoutIPhoneX::KeepClearOfEdges(Node& rectangle, float factorTop, float factorBottom) {
    if (!IsIphoneX()) return;
    // With factors 1 and 2 the rectangle moves down by 44, and its lower edge then rises by 88.
    rectangle.position.y -= factorTop * SafeMargin;
    rectangle.SetOffsets(rectangle.OffsetMin() + Vec2(0, factorBottom * SafeMargin), rectangle.OffsetMax());
}

void UILayoutIPhoneX::OnCreate() {
    if (IsIphoneX()) SetAnchorPosition();
}

void UILayoutIPhoneX::SetAnchorPosition() {
    float& y = GetNode().position.y;
    // The pivot tells which edge the element belongs to; one strictly between 0 and 1 stays put.
    // With the default top offset, y becomes -44, or goes from -10 to -54 when incremental.
    if (GetNode().pivot.y >= 1) {
        y = (isIncrementalOffset ? y : 0) + static_cast<float>(offsetTop);
    } else if (GetNode().pivot.y <= 0) {
        const float offset = static_cast<float>(offsetBottom) * offsetFactor;
        y = isIncrementalOffset ? y - offset : offset;
    }
}

}
