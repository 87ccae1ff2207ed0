#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose names can be printed and read back. Values are plain numbers or follow on:
//     NAMED_ENUM(Fruit, Apple, Pear, Unknown = 999);
// Inside a class, use NESTED_ENUM.
#define NAMED_ENUM(Name, ...)                     \
    enum class Name { __VA_ARGS__ };              \
    constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                      \
    }
#define NESTED_ENUM(Name, ...)                           \
    enum class Name { __VA_ARGS__ };                     \
    friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                             \
    }

inline namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

struct EnumEntry {
    std::string name;
    int value = 0;
};

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    static const auto entries = ParseEnumDeclaration(EnumDeclaration(E{}));
    return entries;
}

// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return entry.name;
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}
