#pragma once

#include <string>

#include "engine/Engine.h"

namespace Tallowfen {

// Keeps the device's push token across runs. Features switch pushes on through it.
class RemoteNotificationController : public Singleton<RemoteNotificationController> {
public:
    // Empty until the push service has given one.
    std::string PushToken;

    // Only the system's settings can switch pushes off again, so false does nothing.
    void ChangedNotificationSettings(bool isNotificationActive);

    Json SaveValues();
    // Without a value, from the store.
    void LoadValues(const Json& json = {});

private:
    void Activate();
};

}
