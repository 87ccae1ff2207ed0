#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/data/Json.h"

// Inside a record, after its fields: names those that ToJson writes and ReadJson reads, under their own names.
// A record with another format instead declares `Json ToJson() const` and `bool ReadJson(const Json&)`.
#define JSON_FIELDS(...)                    \
    static const char* JsonKeys() {         \
        return #__VA_ARGS__;                \
    }                                       \
    template <class Visitor>                \
    void VisitFields(Visitor visit) {       \
        visit(__VA_ARGS__);                 \
    }                                       \
    template <class Visitor>                \
    void VisitFields(Visitor visit) const { \
        visit(__VA_ARGS__);                 \
    }

inline namespace engine {

std::vector<std::string> SplitJsonKeys(const char* keys);

// Enumerations are written as numbers and date-times as ticks.
template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { T::JsonKeys(); }) {
        const auto keys = SplitJsonKeys(T::JsonKeys());
        auto key = keys.begin();
        Json object = Json::Object();
        value.VisitFields([&](const auto&... fields) { (object.Set(*key++, engine::ToJson(fields)), ...); });
        return object;
    } else if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ToTicks(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json::Object({{"x", value.x}, {"y", value.y}});
    } else if constexpr (requires { value.has_value(); }) {
        return value ? engine::ToJson(*value) : Json(nullptr);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) array.Add(engine::ToJson(item));
        return array;
    }
}

// False, with the value untouched, when the JSON is missing or of the wrong kind. In a record such a field keeps its
// value; in a list such an element is left out. An enumeration is read from its number or its name.
template <class T>
bool ReadJson(const Json& json, T& value) {
    if constexpr (requires { T::JsonKeys(); }) {
        if (!json.IsObject()) return false;
        const auto keys = SplitJsonKeys(T::JsonKeys());
        auto key = keys.begin();
        value.VisitFields([&](auto&... fields) { (engine::ReadJson(json[*key++], fields), ...); });
    } else if constexpr (requires { value.ReadJson(json); }) {
        return value.ReadJson(json);
    } else if constexpr (NamedEnum<T>) {
        const auto read = json.IsNumber() ? static_cast<T>(json.AsInt()) : EnumFromName<T>(json.AsString());
        if (!read) return false;
        value = *read;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.IsBool()) return false;
        value = json.AsFlag();
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.IsNumber()) return false;
        value = Saturate<T>(json.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.IsNumber()) return false;
        const double limit = std::numeric_limits<T>::max();
        value = static_cast<T>(std::clamp(json.AsNumber(), -limit, limit));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsString()) return false;
        value = json.AsString();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!json.IsNumber()) return false;
        value = FromTicks(json.AsInt64());
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (!json.IsObject()) return false;
        engine::ReadJson(json["x"], value.x);
        engine::ReadJson(json["y"], value.y);
    } else if constexpr (requires { value.has_value(); }) {
        typename T::value_type inner{};
        if (!engine::ReadJson(json, inner)) return false;
        value = std::move(inner);
    } else {
        if (!json.IsArray()) return false;
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            if (engine::ReadJson(item, element)) value.push_back(std::move(element));
        }
    }
    return true;
}

}
