/*
 * Hands its own node to the shared helper on creation, by default with one margin above and two
 * below.
 */
#include "ui/widgets/UILayoutIPhoneXRectTransform.h"

#include "ui/widgets/UILayoutIPhoneX.h"

namespace Quillory {

void UILayoutIPhoneXRectTransform::OnCreate() {
    rectTransform = &GetNode();
    UILayoutIPhoneX::KeepClearOfEdges(*rectTransform, offsetFactorTop, offsetFactorBottom);
}

}
