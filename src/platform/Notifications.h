/*
 * Describes how a notification is scheduled and taken back, with the request's id as the link
 * between the two.
 */
#pragma once

#include <chrono>
#include <string>

#include "platform/Service.h"

namespace platform {

// The device's own notifications. The game schedules through LocalNotificationController.
class Notifications : public Service<Notifications> {
public:
    struct Request {
        int id = 0;
        std::string title;
        std::string text;
        std::string smallIcon;
        // Counted from now, so callers must convert a time of day first.
        std::chrono::seconds delay{};
    };

    virtual void Schedule(const Request& request) = 0;
    virtual void Cancel(int id) = 0;
    virtual void UnscheduleAll() = 0;
    virtual void CancelAllShown() = 0;
};

}
