/*
 * Turns each notification call into one entry in the call log and does nothing else. No schedule
 * is kept, so cancelling an id that was never scheduled is recorded like any other.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* Name = "Notifications";

}

void DesktopNotifications::Schedule(const Request& request) {
    // The delay is logged as its bare count, under the key "seconds".
    CallLog::Record(Name, "Schedule",
                    Json::Object({{"id", request.id},
                                  {"title", request.title},
                                  {"text", request.text},
                                  {"smallIcon", request.smallIcon},
                                  {"seconds", request.delay.count()}}));
}

void DesktopNotifications::Cancel(int id) {
    CallLog::Record(Name, "Cancel", Json::Object({{"id", id}}));
}

void DesktopNotifications::UnscheduleAll() {
    CallLog::Record(Name, "UnscheduleAll");
}

void DesktopNotifications::CancelAllShown() {
    CallLog::Record(Name, "CancelAllShown");
}

}
