#pragma once

#include <map>
#include <random>

#include "sandbox/Configuration.h"
#include "sandbox/Player.h"
#include "sandbox/Reply.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

// Everything that the routes share.
struct World {
    Database database;
    Configuration configuration;
    std::string baseUrl;
    Json settings;
    std::mt19937 random{std::random_device{}()};
};

// Thrown by a route to turn a request down. Whatever the route had changed is undone.
struct Refusal {
    int status;
    std::string message;
};

// The codes of a reply's "error".
enum ErrorCode { NotEnoughCurrency = 801, SafeAlreadyInUse = 821, NoSpinAvailable = 901, DailySpinUsed = 902 };

// One request on its way through a route.
class Call {
public:
    Call(World& world, const ReceivedRequest& request);

    // A field of the form or the query, decoded. Field refuses the request when it is missing or empty.
    std::string Field(const std::string& name) const;
    std::string OptionalField(const std::string& name) const;

    // The player whose credential the request carries; refuses with 403 otherwise.
    Player Caller() const;

    World& world;
    const ReceivedRequest& request;
    // Unix seconds.
    int64_t now;
    // The path's segments, decoded; doubled slashes make no empty ones.
    std::vector<std::string> path;
    std::map<std::string, std::string> fields;
};

// None unless the whole text is a whole number.
std::optional<int64_t> ParseNumber(std::string_view text);
// The pieces between the separators, without the empty ones.
std::vector<std::string> Split(const std::string& text, char separator);

Reply JsonReply(const Json& body, int status = 200);
// A small web page. Both texts are HTML.
Reply PageReply(const std::string& title, const std::string& text);
// The back end's envelope around `data`, with the player's record as it stands at this moment.
Reply Envelope(const Player& player, Json data = Json::object());

}
