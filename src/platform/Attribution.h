#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace platform {

// Where an install came from. Anyone can make a link that sets either text.
struct AttributionRecord {
    std::string network;
    std::string clickLabel;
};

// The install-attribution service. The game tracks events through AdjustIoController::TrackEvent.
class Attribution : public Service<Attribution> {
public:
    NESTED_ENUM(Environment, Production, Sandbox);
    NESTED_ENUM(LogLevel, Info, Error);

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Info;
        std::function<void(const std::optional<AttributionRecord>& attribution)> onAttributionChanged;
    };

    virtual void Start(Config config) = 0;
    // The service knows an event by its token; the name is for whoever reads a log.
    virtual void TrackEvent(const std::string& name, const std::string& token) = 0;
};

}
