#include <charconv>

#include "core/Helpers.h"
#include "engine/data/Encoding.h"

namespace Tallowfen {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool HoldsOnlyLettersDigitsAnd(std::string_view others, std::string_view text) {
    return std::ranges::all_of(text, [&](char c) { return IsLetterOrDigit(c) || others.find(c) != others.npos; });
}

bool IsDomainLabel(std::string_view label) {
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
           HoldsOnlyLettersDigitsAnd("-", label);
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
    return name.size() >= 3 && name.size() <= 16 && IsLetterOrDigit(name.front()) &&
           HoldsOnlyLettersDigitsAnd("_-", name);
}

// Checked by hand, because std::regex overflows the stack on a long text.
bool Helpers::ValidateMail(std::string_view mail) {
    const auto halves = Split(mail, '@');
    if (halves.size() != 2 || halves[0].empty()) return false;
    if (!HoldsOnlyLettersDigitsAnd(".!#$%&'*+/=?^_`{|}~-", halves[0])) return false;

    auto labels = Split(halves[1], '.');
    const std::string topLevel = labels.back();
    labels.pop_back();
    return !labels.empty() && std::ranges::all_of(labels, IsDomainLabel) && !topLevel.empty() &&
           std::ranges::all_of(topLevel, IsLetter);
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
