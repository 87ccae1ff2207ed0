#include "core/TimeController.h"

#include "core/DebugController.h"
#include "engine/net/Http.h"

namespace Tallowfen {
namespace {

std::optional<DateTime> TrustedTime(const HttpResponse& response) {
    if (response.IsError()) {
        DebugController::LogError("Error Servertime: " + response.ErrorText());
        return std::nullopt;
    }
    // A proxy may have joined a second date to the first, and each holds one comma of its own.
    auto pieces = Split(response.Header("date"), ',');
    pieces.resize(2);
    return ParseTime(Join(pieces, ","), "%a, %d %b %Y %H:%M:%S GMT");
}

}

DateTime TimeController::GetServerOrLocalUtcTime() {
    return Instance && Instance->serverTimeIsAvailable ? Instance->CurrentServerUTCTime : Clock::UtcNow();
}

void TimeController::UpdateServerTime() {
    StopAllRoutines();
    StartRoutine(SetUniversalTime());
    StartRoutine(UpdateUTCTime());
}

void TimeController::OnCreate() {
    UpdateServerTime();
}

void TimeController::OnApplicationPause(bool paused) {
    if (!paused) UpdateServerTime();
}

Routine TimeController::SetUniversalTime() {
    DebugController::Log("#### SetUniversalTime");
    const DateTime timeNow = Clock::UtcNow();
    CurrentServerUTCTime = timeNow;

    const HttpCall call = Http::Get(Settings::Get("TimeUrl"));
    co_await call.Finished();

    const std::optional<DateTime> trusted = TrustedTime(call.Response());
    serverTimeIsAvailable = trusted.has_value();
    CurrentServerUTCTime = trusted.value_or(timeNow);
    if (trusted) {
        OnServerTimeAvailable.Raise(true, *trusted);
        DebugController::Log("### TimeController - OnServerTimeAvailable true: " + FormatTime(*trusted));
    } else if (OnServerTimeAvailable.HasListeners()) {
        DebugController::Log("### TimeController - OnServerTimeAvailable false");
        OnServerTimeAvailable.Raise(false, timeNow);
    }
}

Routine TimeController::UpdateUTCTime() {
    while (true) {
        CurrentServerUTCTime += 1s;
        co_await Wait(1);
        OnTickAction.Raise();
    }
}

}
