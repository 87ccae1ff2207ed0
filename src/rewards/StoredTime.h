#pragma once

#include <string_view>

#include "engine/base/Clock.h"

namespace Tallowfen {

// A date that is stored as Unix seconds. One that was never set reads as EarliestTime.
DateTime ReadStoredTime(std::string_view key);
void WriteStoredTime(std::string_view key, DateTime time);

// The synchronised clock's present value, and whether the trusted time has reached it.
DateTime ServerNow();
bool IsServerTimeKnown();

// The time to record for something that the player has just done. The development environment goes by the device.
DateTime ActivityTime();

// A configured number of minutes as a span that can be added to any date.
TimeSpan Minutes(int minutes);

}
