#pragma once

#include "engine/Engine.h"

// Keeps something flat on the map turned towards the camera.
class LookAtCamera : public Component {
    void Update() override;
};
