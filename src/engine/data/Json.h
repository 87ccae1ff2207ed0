#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace engine {

// A JSON value whose reading never fails. A member that is not there is Missing, and so is anything inside it, so
// reply["data"]["user"].Int("coins", -1) is safe on any reply. Objects keep the order of their members.
class Json {
public:
    enum class Kind { Missing, Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) : kind(Kind::Null) {}
    template <std::integral T>
    Json(T value) : kind(std::same_as<T, bool> ? Kind::Bool : Kind::Integer), integer(std::int64_t(value)) {}
    Json(double value) : kind(Kind::Real), real(value) {}
    Json(float value);
    Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::vector<Json> items = {});

    // Missing when the text is not JSON or is nested absurdly deep. Escapes in strings are decoded.
    static Json Parse(std::string_view text);
    // Compact text; a missing value prints as nothing.
    std::string Print() const;

    Kind GetKind() const { return kind; }
    bool Exists() const { return kind != Kind::Missing; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // Only a missing value gives the fallback. One of another kind reads as 0, false or the empty text. Numbers are
    // truncated toward zero and stop at the type's limits; whole numbers are exact.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    bool AsFlag(bool fallback = false) const;
    std::string AsString(std::string_view fallback = {}) const;

    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    int Int(std::string_view key, int fallback = 0) const { return (*this)[key].AsInt(fallback); }
    std::int64_t Int64(std::string_view key, std::int64_t fallback = 0) const { return (*this)[key].AsInt64(fallback); }
    double Number(std::string_view key, double fallback = 0) const { return (*this)[key].AsNumber(fallback); }
    bool Flag(std::string_view key, bool fallback = false) const { return (*this)[key].AsFlag(fallback); }
    std::string String(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].AsString(fallback);
    }

    // Empty for a value of another kind. Do not loop over those of a temporary.
    const std::vector<Json>& Items() const { return items; }
    const std::vector<Member>& Members() const { return members; }
    const Json& At(std::size_t index) const;

    // A value of another kind becomes an empty object, or array, first.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Kind kind = Kind::Missing;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

}
