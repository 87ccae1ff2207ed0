#pragma once

#include "engine/scene/Application.h"

namespace Tallowfen {

// The networks have one account for Android and one for everything else.
inline bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

}
