#pragma once

#include <cstdint>
#include <string>

#include "core/server/ServerResponseStatus.h"
#include "core/server/ServerUserData.h"
#include "engine/data/Json.h"

namespace Tallowfen {

// The envelope of every reply of the back end.
struct ServerResponseData {
    ServerResponseStatus Status = ServerResponseStatus::Failure;
    // The operation's result: an object, or missing.
    Json JsonData;
    std::string Token;
    Json Message;
    ServerUserData User;
    // Not part of the reply: the "auth-key" that the request carried, empty when it carried none. A refusal or an
    // acceptance speaks only of the credential that was sent, which may no longer be the one the device holds.
    std::string SentCredential;
    // Not part of the reply either: the number of its request in the order of sending. Replies may arrive in
    // another order, and a balance from one is not taken over that from the reply to a later request.
    std::uint64_t RequestNumber = 0;
    // Nor is this: another request that touches the standing was on its way beside this one, so the back end may
    // have booked either of them first. It sets none of the standing's values.
    bool Overlapped = false;
    // Nor this: the mine that a start was sent for.
    int MineId = -1;
};

}
