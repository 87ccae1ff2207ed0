#include <charconv>
#include <regex>

#include "core/Helpers.h"
#include "engine/data/Encoding.h"

namespace Tallowfen {
namespace {

// No address is longer, and std::regex overflows the stack on a long text.
constexpr std::size_t LongestCheckedText = 320;

bool Matches(std::string_view text, const std::regex& pattern) {
    return text.size() <= LongestCheckedText && std::regex_match(text.begin(), text.end(), pattern);
}

}

std::string Helpers::GetLocalizedString(std::string_view key, bool platformSpecific) {
    if (platformSpecific && IsIosDevice()) {
        const auto variant = Localization::Find(fmt::format("{}.IOS", key));
        if (variant && !variant->empty()) return *variant;
    }
    const std::string text = Localization::Get(key);
    return text.empty() ? std::string(key) : text;
}

std::string Helpers::FirstLetterToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    if (letters.empty()) return {};
    // In ASCII and in Latin-1, which between them cover our languages, a capital lies 32 below its small letter.
    char32_t& first = letters.front();
    if ((first >= U'a' && first <= U'z') || (first >= U'à' && first <= U'þ' && first != U'÷')) first -= 32;
    return EncodeUtf8(letters);
}

bool Helpers::ValidateUserName(std::string_view name) {
    static const std::regex pattern("^[a-zA-Z0-9][a-zA-Z0-9_-]{2,15}$");
    return Matches(name, pattern);
}

bool Helpers::ValidateMail(std::string_view mail) {
    static const std::regex pattern(
        R"(^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?(?:\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*\.[a-zA-Z]+$)");
    return Matches(mail, pattern);
}

std::string Helpers::ColorToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color Helpers::HexToColor(std::string_view hex) {
    const std::string digits = Replace(hex, "#", "").substr(0, 6);
    const char* end = digits.data() + digits.size();
    std::uint32_t rgb = 0;
    if (digits.size() < 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return {0, 0, 0, 0};
    return Color::Hex(rgb);
}

std::string Helpers::CalculateMD5Hash(std::string_view input) {
    std::string ascii;
    for (const char32_t c : DecodeUtf8(input)) ascii += c < 128 ? static_cast<char>(c) : '?';
    return ToUpper(Md5Hex(ascii));
}

std::string Helpers::Base64Encode(std::string_view text) {
    return engine::Base64Encode(text);
}

std::string Helpers::Base64Decode(std::string_view text) {
    return engine::Base64Decode(text);
}

}
