#pragma once

#include "rewards/payout/PayoutData.h"

namespace Tallowfen {

// A payout that the back end has accepted. Its option cannot be requested again until the player dismisses it.
struct PendingPayout {
    NESTED_ENUM(PendingPayoutState, Locked = 1, ReadyToDismiss = 2);

    int RequestDateTimeUnixTimeStamp = 0;
    Tallowfen::PayoutData PayoutData;

    JSON_FIELDS(RequestDateTimeUnixTimeStamp, PayoutData)

    DateTime RequestDateTime() const;
    // Worked out at every call; nothing announces the end of the lock.
    PendingPayoutState GetState() const;
};

}
