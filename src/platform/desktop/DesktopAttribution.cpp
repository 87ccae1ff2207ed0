/*
 * Passes an install source to the game's handler, or holds it until a start supplies one.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "platform/desktop/CallLog.h"

namespace platform {

void DesktopAttribution::Deliver(AttributionRecord attribution) {
    if (config.onAttributionChanged) {
        config.onAttributionChanged(attribution);
    } else {
        // Only the latest is held; a second one replaces the first.
        held = std::move(attribution);
    }
}

void DesktopAttribution::Start(Config started) {
    config = std::move(started);
    CallLog::Record("Attribution", "Start",
                    Json::Object({{"environment", NameOf(config.environment)}, {"logLevel", NameOf(config.logLevel)}}));
    // Emptied before delivery, so that a later start doesn't repeat it. Without a handler, Deliver
    // puts it back.
    if (held) Deliver(*std::exchange(held, std::nullopt));
}

void DesktopAttribution::TrackEvent(const std::string& name, const std::string& token) {
    CallLog::Record("Attribution", "TrackEvent", Json::Object({{"name", name}, {"token", token}}));
}

}
