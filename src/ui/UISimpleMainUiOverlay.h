#pragma once

#include "engine/Engine.h"

namespace Corvask::UI {

// The way back to the main screen, for overlays that have no other behaviour.
class UISimpleMainUiOverlay : public Component {
public:
    void ActionClose();
};

}
