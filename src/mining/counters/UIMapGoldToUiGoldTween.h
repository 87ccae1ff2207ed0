#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Flies its node along a curve, shaped by a start point, to where the node stood when it was created.
class UIMapGoldToUiGoldTween : public Component {
public:
    // The flight begins where the node is now.
    void Init(Vec3 startPosition);
    void TestGoldTween() { Init(Vec3(0)); }

private:
    void OnCreate() override { endPosition = GetNode().WorldPosition(); }

    Vec3 endPosition{0};
};

}
