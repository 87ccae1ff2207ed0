#pragma once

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
};

}
