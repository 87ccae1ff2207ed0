/*
 * Works out from the stored request time and the server's clock whether a pending payout is still
 * locked.
 */
#include "rewards/payout/PendingPayout.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "rewards/StoredTime.h"

namespace Tallowfen {

DateTime PendingPayout::RequestDateTime() const {
    return Helpers::TimeFromUnixTimestamp(RequestDateTimeUnixTimeStamp);
}

PendingPayout::PendingPayoutState PendingPayout::GetState() const {
    // The duration is read at each call, so a changed one also applies to payouts already pending.
    // With 60 minutes, a request from 12:00 can be dismissed from 13:00 exactly.
    const DateTime unlockTime = RequestDateTime() + Minutes(Balancing::Instance->PayoutLockDurationInMinutes);
    return ServerNow() >= unlockTime ? PendingPayoutState::ReadyToDismiss : PendingPayoutState::Locked;
}

}
