#pragma once

#include <string>

#include "engine/data/Json.h"
#include "platform/Service.h"

namespace platform {

// The product-analytics service. The game reports through AnalyticsController, which knows what may be sent.
class Analytics : public Service<Analytics> {
public:
    virtual void SetLogging(bool on) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual std::string DeviceId() const = 0;

    // The properties are an object, or missing.
    virtual void LogEvent(const std::string& name, const Json& properties) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    // The service keeps the first value that it is given.
    virtual void SetOnceUserProperty(const std::string& property, const std::string& value) = 0;
};

}
