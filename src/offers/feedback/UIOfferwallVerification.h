#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Tells a player who leaves the offers that a reward can take a while, and where to turn if it does not come.
class UIOfferwallVerification : public Component {
public:
    void ActionSupport();
    void ActionExit();
};

}
