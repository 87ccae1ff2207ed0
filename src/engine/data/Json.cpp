/*
 * Parses JSON text into Json trees, prints them, and reads and edits them. Parse sends the
 * library's events to JsonBuilder, which assembles nested values on a stack; Print walks the
 * finished tree recursively. A value fills only the fields of its kind and leaves the rest at
 * their defaults, which the As methods and the comparison rely on.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/data/JsonRecord.h"

inline namespace engine {
namespace {

// Returned by reference from failed lookups. It has no members or items, so a further lookup in it
// ends here again.
const Json MissingValue;

void PrintTo(std::string& out, const Json& json) {
    const auto quoted = [](const std::string& text) {
        // Invalid UTF-8 is replaced; the library's default would throw.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    const auto close = [&out](char bracket) {
        // Drops the comma after the last entry: "[1,2," becomes "[1,2]". An empty container ends
        // in its opening bracket and loses nothing.
        if (out.back() == ',') out.pop_back();
        out += bracket;
    };
    switch (json.GetKind()) {
        case Json::Kind::Missing:
        case Json::Kind::Null: out += "null"; break;
        case Json::Kind::Bool: out += json.AsFlag() ? "true" : "false"; break;
        case Json::Kind::Integer: out += std::to_string(json.AsInt64()); break;
        case Json::Kind::Real:
            // JSON has no notation for infinity or NaN.
            out += std::isfinite(json.AsNumber()) ? fmt::format("{}", json.AsNumber()) : "null";
            break;
        case Json::Kind::String: out += quoted(json.AsString()); break;
        case Json::Kind::Array:
            out += '[';
            for (const Json& item : json.Items()) {
                PrintTo(out, item);
                out += ',';
            }
            close(']');
            break;
        case Json::Kind::Object:
            out += '{';
            for (const auto& [key, value] : json.Members()) {
                out += quoted(key) + ':';
                PrintTo(out, value);
                out += ',';
            }
            close('}');
            break;
    }
}

}

// Takes the parser's events straight into a Json. Copying, printing and destroying all recurse, so depth is bounded
// here, once.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Whole numbers above the signed 64-bit maximum, from 9223372036854775808 on, become Real
        // and may lose their last digits.
        return Put(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(std::string& name) override {
        // Adds the member with a Missing value, which the next Put fills in. Repeated names are
        // kept as separate members.
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // A value takes about a hundred bytes here, so a reply of empty lists within the HTTP size limit would take
    // hundreds of megabytes before it was refused. No document of ours comes near this many values.
    static constexpr std::size_t MaxDepth = 200, MaxValues = 300'000;

    // Stores a finished value as the root, as the next array item, or in the member that `key`
    // added last. Returning false stops the parser. A container counts when it closes, so [1,2]
    // makes three values.
    bool Put(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().IsArray())
            open.back().items.push_back(std::move(value));
        else
            open.back().members.back().second = std::move(value);
        return ++values <= MaxValues;
    }
    bool Open(Json container) {
        open.push_back(std::move(container));
        // 200 open containers are accepted; the next one stops the parse.
        return open.size() <= MaxDepth;
    }
    bool Close() {
        // Taken off the stack first, so that Put sees the parent, or the root if none is left.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    // Containers begun but not ended, outermost first. Each joins its parent only on closing.
    std::vector<Json> open;
    std::size_t values = 0;
};

// By way of its shortest text, so that 0.1f prints as 0.1.
Json::Json(float value) : Json(ParseNumber(fmt::format("{}", value)).value_or(value)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = members;
    return object;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = std::move(items);
    return array;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // When the parse fails, even after a good beginning, what was built so far is discarded.
    return nlohmann::json::sax_parse(text, &builder) ? std::move(builder.result) : Json();
}

std::string Json::Print() const {
    std::string out;
    if (Exists()) PrintTo(out, *this);
    return out;
}

int Json::AsInt(int fallback) const {
    return Saturate(AsInt64(fallback));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (!Exists()) return fallback;
    // Only Integer reads `integer`. Other kinds go through `real`, which is 0 unless the value is
    // Real, so `true` gives 0 here.
    return kind == Kind::Integer ? integer : Saturate<std::int64_t>(real);
}

double Json::AsNumber(double fallback) const {
    if (!Exists()) return fallback;
    return kind == Kind::Integer ? static_cast<double>(integer) : real;
}

bool Json::AsFlag(bool fallback) const {
    // Numbers share `integer` with flags, so the kind is tested too: the number 1 reads as false.
    return Exists() ? IsBool() && integer != 0 : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return Exists() ? text : std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    // From the back: of two members with one name, the later counts.
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if (member->first == key) return member->second;
    return MissingValue;
}

const Json& Json::At(std::size_t index) const {
    return index < items.size() ? items[index] : MissingValue;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    // Searched from the back like operator[], so that of two members with one name, the one that
    // readers see is replaced. A new name goes to the end.
    const auto member = std::find_if(members.rbegin(), members.rend(), [&](auto& m) { return m.first == key; });
    if (member == members.rend())
        members.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(item));
    return *this;
}

// Strict about kind and order: the integer 1 differs from the real 1.0, and objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}

// JSON_FIELDS(id, name) supplies "id, name", which gives "id" and "name". The order must stay that
// of the fields, because ToJson and ReadJson pair keys with fields by position.
std::vector<std::string> SplitJsonKeys(const char* keys) {
    return Split(Replace(keys, " ", ""), ',');
}

}
