/*
 * Turns each reporting call into a CallLog record under one service name, with its arguments as a
 * JSON object. No state is kept between calls.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* Name = "Analytics";

}

void DesktopAnalytics::SetLogging(bool on) {
    CallLog::Record(Name, "SetLogging", Json::Object({{"on", on}}));
}

// The key is left out of the record, as CallLog must not carry secrets.
void DesktopAnalytics::Initialize(const std::string& /*apiKey*/) {
    CallLog::Record(Name, "Initialize");
}

void DesktopAnalytics::LogEvent(const std::string& name, const Json& properties) {
    Json args = Json::Object({{"name", name}});
    // An event without properties gets no such entry in its record.
    if (properties.Exists()) args.Set("properties", properties);
    CallLog::Record(Name, "LogEvent", args);
}

void DesktopAnalytics::SetUserId(const std::string& userId) {
    CallLog::Record(Name, "SetUserId", Json::Object({{"userId", userId}}));
}

void DesktopAnalytics::SetUserProperty(const std::string& property, const std::string& value) {
    CallLog::Record(Name, "SetUserProperty", Json::Object({{"property", property}, {"value", value}}));
}

// Every call is recorded, including repeats for a property that the real service would ignore.
void DesktopAnalytics::SetOnceUserProperty(const std::string& property, const std::string& value) {
    CallLog::Record(Name, "SetOnceUserProperty", Json::Object({{"property", property}, {"value", value}}));
}

}
