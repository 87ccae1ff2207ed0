#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Asks whether the player really wants to leave.
class UIExit : public Component {
public:
    void ActionCancel();
    void ActionExit();
};

}
