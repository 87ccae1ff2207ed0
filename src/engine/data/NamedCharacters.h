#pragma once

#include <span>
#include <string_view>

inline namespace engine {

// A name that a web page may give a character, as "&amp;" names "&", without its "&". Some names are accepted both
// with and without their ";", and each way is an entry of its own. A name stands for one character or for two.
struct NamedCharacter {
    std::string_view name;
    char32_t first, second;
};

// All of them, ordered by the bytes of their names.
std::span<const NamedCharacter> NamedCharacters();

}
