/*
 * Declares a notification component without state of its own; its calls do not depend on one
 * another's order.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/Notifications.h"

namespace platform {

// Records the notices, and shows none.
class DesktopNotifications : public Component, public Notifications {
public:
    void Schedule(const Request& request) override;
    void Cancel(int id) override;
    void UnscheduleAll() override;
    void CancelAllShown() override;
};

}
