#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Asks for the permission to notify before the system does, because the system asks only once.
class UIActivateNotifications : public Component {
public:
    // Without one, "later" always means "ask again".
    Toggle* toggleAskAgain = nullptr;

    void ActionAskForPermission();
    void ActionAskLater();
    void ActionClose();
};

}
