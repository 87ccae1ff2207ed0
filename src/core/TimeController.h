#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// The clock of all game logic. It takes a trusted time from a web server at the start and on every resume, so that
// moving the device's clock finishes no mine, and it ticks once a second.
class TimeController : public Singleton<TimeController> {
public:
    using ServerTimeAvailableAction = void(bool isAvailable, DateTime currentServerPSTTime);
    using OnTickActionHandler = void();
    static inline Event<ServerTimeAvailableAction> OnServerTimeAvailable;
    static inline Event<OnTickActionHandler> OnTickAction;

    static constexpr DateTime NullDateTime = EarliestTime;
    static constexpr TimeSpan NullTimeSpan{};

    // The device's time from the start of a sync, then the trusted one. Every tick adds exactly a second.
    DateTime CurrentServerUTCTime = NullDateTime;

    // The device's time unless the last sync worked.
    static DateTime GetServerOrLocalUtcTime();
    bool ServerTimeIsAvailable() const { return serverTimeIsAvailable; }
    void UpdateServerTime();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    Routine SetUniversalTime();
    Routine UpdateUTCTime();

    bool serverTimeIsAvailable = false;
};

}
