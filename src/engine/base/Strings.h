#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

// All texts are UTF-8. Case and white space mean those of ASCII.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: "a,,b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

// The whole text, white space around it aside, must be one finite number that fits.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// "True" or "False".
const char* BoolText(bool value);

// Damaged bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}
