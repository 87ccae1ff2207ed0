#pragma once

#include "engine/base/Enum.h"

namespace Tallowfen {

// What the back end gives as a reply's "error". Any other number is carried along as it is.
NAMED_ENUM(ServerStatusCode, EverythingFine = -1, NotEnoughCurrency = 801, SafeAlreadyInUse = 821,
           NoSpinAvailable = 901, DailySpinUsed = 902, Unknown = 999);

}
