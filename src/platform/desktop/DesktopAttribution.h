#pragma once

#include "engine/scene/Singleton.h"
#include "platform/Attribution.h"

namespace platform {

// Records the events. It knows of no install source until a script tells it one.
class DesktopAttribution : public Singleton<DesktopAttribution>, public Attribution {
public:
    // One that comes before the start is held until then.
    void Deliver(AttributionRecord attribution);

    void Start(Config started) override;
    void TrackEvent(const std::string& name, const std::string& token) override;

private:
    Config config;
    std::optional<AttributionRecord> held;
};

}
