/*
 * Converts between stored seconds and dates, and picks the clock that reward code goes by.
 */
#include "rewards/StoredTime.h"

#include "core/Helpers.h"
#include "core/TimeController.h"

namespace Tallowfen {

DateTime ReadStoredTime(std::string_view key) {
    const int seconds = Store::GetInt(key);
    // Zero and negative numbers both count as never set.
    return seconds > 0 ? Helpers::TimeFromUnixTimestamp(seconds) : EarliestTime;
}

void WriteStoredTime(std::string_view key, DateTime time) {
    Store::SetInt(key, Helpers::UnixTimestampFromDateTime(time));
}

DateTime ServerNow() {
    return TimeController::Instance ? TimeController::Instance->CurrentServerUTCTime : Clock::UtcNow();
}

bool IsServerTimeKnown() {
    return TimeController::Instance && TimeController::Instance->ServerTimeIsAvailable();
}

DateTime ActivityTime() {
    return Application::IsEditor() ? Clock::UtcNow() : TimeController::GetServerOrLocalUtcTime();
}

TimeSpan Minutes(int minutes) {
    // The 60.0 avoids integer overflow: 40,000,000 minutes are 2,400,000,000 seconds, too many for
    // a 32-bit int.
    return FromSeconds(60.0 * minutes);
}

}
