#pragma once

#include "engine/Engine.h"

namespace Quillory {

// Keeps its node's rectangle clear of a tall iPhone's notch and home bar. It acts once.
class UILayoutIPhoneXRectTransform : public Component {
public:
    float offsetFactorTop = 1;
    float offsetFactorBottom = 2;

private:
    void OnCreate() override;

    Node* rectTransform = nullptr;
};

}
