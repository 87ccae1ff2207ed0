#pragma once

#include "engine/Engine.h"

// Zooms its node up from nothing every time it is shown.
class UIPopupTween : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Tween zoom;
};
