/*
 * Stands in for the analytics service. Constructing the component makes it what Analytics::Get()
 * returns, until it is destroyed or another implementation is constructed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace platform {

// Records what would be reported, and sends nothing anywhere.
class DesktopAnalytics : public Component, public Analytics {
public:
    void SetLogging(bool on) override;
    void Initialize(const std::string& apiKey) override;
    // The same on every computer, so it can't tell two installs apart.
    std::string DeviceId() const override { return "desktop"; }

    void LogEvent(const std::string& name, const Json& properties) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SetOnceUserProperty(const std::string& property, const std::string& value) override;
};

}
