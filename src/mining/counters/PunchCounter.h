#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The jolt that a counter gives when it has grown.
inline Tween PunchCounter(Node& counter) {
    Tween::KillAll(counter);
    counter.scale = Vec3(1);
    return Tween::PunchScale(counter, Vec3(1.2f), 0.25f);
}

}
