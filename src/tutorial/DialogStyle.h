#pragma once

#include "engine/base/Math.h"

namespace Tallowfen::UI {

// How the step dialog is laid out at one step, in canvas units.
struct DialogStyle {
    int TutorialStep = 0;
    float OffsetY = 205;
    bool MinerShow = false;
    Vec3 MinerPosition{0};
    // An x of -1 mirrors the foreman.
    Vec3 MinerScale{1};
};

}
