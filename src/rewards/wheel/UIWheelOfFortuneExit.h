#pragma once

#include "engine/Engine.h"

namespace Corvask::UI {

// Follows the last bought spin of a series.
class UIWheelOfFortuneExit : public Component {
public:
    void ActionClose();
};

}
