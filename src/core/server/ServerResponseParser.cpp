/*
 * Turns the text of a reply into the envelope that DoResponseActions works from, with defaults
 * standing in for what the reply lacks. The request's own details, such as its number and
 * credential, are left for the caller to fill in.
 */
#include "core/server/ServerResponseParser.h"

#include <algorithm>

#include "core/DebugController.h"

namespace Tallowfen {
namespace {

ServerUserData ReadUser(const Json& record) {
    constexpr int NoId = -9999;

    if (!record.IsObject()) return {};
    ServerUserData user{.Id = record.Int64("id", NoId),
                        .Name = record.String("name"),
                        .Coins = std::max(record.Int("coins"), 0),
                        .Gold = std::max(record.Int("gold"), 0),
                        .IsPresent = true};
    // An id that is missing or not a number leaves HasId false, as does the marker -9999 itself.
    user.HasId = record["id"].IsNumber() && user.Id != NoId;
    if (const Json& wheel = record["wheeloffortune"]; wheel.Exists()) {
        user.WheelOfFortune = {wheel.Int64("last_time", -1), wheel.String("last_type")};
    }
    return user;
}

}

ServerResponseData ServerResponseParser::ParseServerResponse(std::string_view responseText) {
    const Json reply = Json::Parse(responseText);
    // An object under "savetime" wins over "data" as the operation's result, but the player's
    // record is read from "data" either way.
    const Json& result = reply["savetime"].IsObject() ? reply["savetime"] : reply["data"];
    if (reply.Has("token")) DebugController::Log("token: " + DebugController::Mask(reply.String("token")));

    return {
        .Status = ServerResponseStatus{reply.Int("status", static_cast<int>(ServerResponseStatus::Failure))},
        .JsonData = result.IsObject() ? result : Json(),
        .Token = reply.String("token"),
        .Message = reply["message"],
        .User = ReadUser(reply["data"]["user"]),
    };
}

}
