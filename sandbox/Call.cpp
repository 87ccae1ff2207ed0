/*
 * Turns a received request into what the routes work with, and their results into replies. The
 * constructor splits the target and the form into path and fields, which the field getters read
 * later. Caller resolves the credential against the database. The reply builders at the end
 * serialise JSON or HTML, and Envelope adds the player's current balances.
 */
#include "sandbox/Call.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <sstream>

#include "sandbox/HttpServer.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

int64_t PresentTime(const ReceivedRequest& request) {
    constexpr int64_t endOfYear9999 = 253402300799;
    const auto deviceTime = ParseNumber(request.Header("x-device-time"));
    // A header that is absent, malformed, negative or past the limit falls back to the system
    // clock. The upper bound keeps the year at four digits when the time is formatted as a date.
    return deviceTime && *deviceTime >= 0 && *deviceTime <= endOfYear9999 ? *deviceTime : std::time(nullptr);
}

}

Call::Call(World& world, const ReceivedRequest& request) : world(world), request(request), now(PresentTime(request)) {
    const size_t mark = request.target.find('?');
    // Splitting comes before decoding, so an escaped slash stays inside its segment. "/a//b?x=1"
    // gives "a" and "b".
    for (const auto& segment : Split(request.target.substr(0, mark), '/')) path.push_back(DecodeFormText(segment));

    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    // The body comes after the query, so a name found in both keeps the body's value.
    for (const auto& pair : Split(query + "&" + request.body, '&')) {
        const size_t equals = pair.find('=');
        // Only the first equals sign separates: "a=b=c" stores "b=c" under "a", and a bare "a"
        // stores an empty text.
        fields[DecodeFormText(pair.substr(0, equals))] =
            equals == std::string::npos ? "" : DecodeFormText(pair.substr(equals + 1));
    }
}

std::string Call::Field(const std::string& name) const {
    std::string value = OptionalField(name);
    if (value.empty()) throw Refusal{400, fmt::format("The field '{}' is missing", name)};
    return value;
}

std::string Call::OptionalField(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : field->second;
}

Player Call::Caller() const {
    constexpr std::string_view prefix = "auth-";
    const std::string key = request.Header("auth-key");
    // The search starts behind the prefix, so "auth-12-ab-c" splits into the id 12 and the
    // password "ab-c".
    const size_t dash = key.find('-', prefix.size());
    if (key.starts_with(prefix) && dash != std::string::npos) {
        const auto id = ParseNumber(key.substr(prefix.size(), dash - prefix.size()));
        // An id that is no number becomes 0, which no player has, because SQLite numbers the rows
        // from 1.
        auto player = Player::Find(world.database, id.value_or(0));
        if (player && player->HasPassword(key.substr(dash + 1))) {
            // Settling comes before the player is handed to the route, so the route already sees
            // its effects.
            SettleLocalPayouts(*this, *player);
            return *player;
        }
    }
    throw Refusal{403, "The auth-key is not valid"};
}

std::optional<int64_t> ParseNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check turns down "12a", where parsing stops early. Empty text and numbers too large
    // for 64 bits come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

Reply JsonReply(const Json& body, int status) {
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
    return {.status = status, .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply PageReply(const std::string& title, const std::string& text) {
    return {.body = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>{1}</p>", title, text),
            .contentType = "text/html; charset=utf-8"};
}

Reply Envelope(const Player& player, Json data) {
    constexpr int tokenValid = 3000;
    // The balances are read from the database here, so a route must make its changes before it
    // builds the envelope. A "user" already in the data is overwritten.
    data["user"] = {{"id", player.Id()},
                    {"name", player.Text("name")},
                    {"coins", player.Coins()},
                    {"gold", player.Gold()},
                    {"wheeloffortune", SpinRecord(player)}};
    return JsonReply({{"status", tokenValid}, {"data", data}, {"message", "OK"}});
}

}
