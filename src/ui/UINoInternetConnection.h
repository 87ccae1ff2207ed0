#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Says that the network is gone. If it still is, the watchdog brings the panel straight back.
class UINoInternetConnection : public Component {
public:
    void ActionReconnect();
};

}
