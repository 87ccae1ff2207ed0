#pragma once

#include "engine/Engine.h"

namespace Quillory {

// Keeps the scroll view on its node clear of a tall iPhone's notch and home bar. It acts once.
class UILayoutIPhoneXScrollList : public Component {
public:
    float offsetFactorTop = 1;
    float offsetFactorBottom = 2;

private:
    void OnCreate() override;

    ScrollView* scrollRect = nullptr;
};

}
