/*
 * Stands in for a push service: calls are logged, and opened notices go to the handler in the
 * config. Open and Initialize share `held`, which bridges the time before a handler exists.
 */
#include "platform/desktop/DesktopPush.h"

#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* Name = "Push";

}

void DesktopPush::Open(Json additionalData) {
    if (config.onNotificationOpened) {
        config.onNotificationOpened(additionalData);
    } else {
        held.push_back(std::move(additionalData));
    }
}

void DesktopPush::Initialize(Config started) {
    config = std::move(started);
    CallLog::Record(Name, "Initialize", Json::Object({{"appId", config.appId}, {"settings", config.settings}}));
    // The list is emptied before the loop because Open may append to `held` again, which happens
    // when the new config has no handler either.
    for (Json& additionalData : std::exchange(held, {})) Open(std::move(additionalData));
}

void DesktopPush::RegisterForPushNotifications() {
    CallLog::Record(Name, "RegisterForPushNotifications");
}

void DesktopPush::RequestIds(IdsHandler handler) {
    CallLog::Record(Name, "RequestIds");
    // The token is read when the callback runs, so a change made just after the request still
    // counts.
    Invoke([this, handler] { handler("desktop", token); }, 0);
}

void DesktopPush::SendTag(const std::string& key, const std::string& value) {
    CallLog::Record(Name, "SendTag", Json::Object({{"key", key}, {"value", value}}));
}

void DesktopPush::DeleteTag(const std::string& key) {
    CallLog::Record(Name, "DeleteTag", Json::Object({{"key", key}}));
}

}
