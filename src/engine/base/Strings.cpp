/*
 * Handles text as bytes: searching, splitting, trimming, changing ASCII case, strict number
 * parsing and UTF-8 conversion. The functions keep no state and return new strings, and bad input
 * yields an empty optional or a replacement character instead of an exception.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

inline namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // from_chars does not take a leading plus, so it is skipped here. "+-5" keeps its plus and is
    // refused; otherwise it would read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    Number value{};
    const auto result = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    // The whole text must be used up, so "12px" fails, as do numbers out of range and the words
    // "inf" and "nan", which from_chars accepts for a double.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Moves only the 26 letters from the given one on: 'C' - 'A' + 'a' is 'c'. The bytes of non-ASCII
// characters pass unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return shifted;
}

}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never enters the inserted text, so replacing "aa"
    // with "b" in "aaa" gives "ba". An empty pattern changes nothing.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Space) - first + 1));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::u32string DecodeUtf8(std::string_view text) {
    // Indexed by sequence length: the lowest code that needs that many bytes. Lower codes are
    // overlong forms and are refused.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte and 2 to 4
        // for a sequence's first byte.
        if (length < 2 || length > 4) {
            decoded += length == 0 ? char32_t{lead} : Replacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that does not continue the sequence, leaving it to be read as the next
        // lead. The bytes E2 82 AC build up 0x2, 0x82 and 0x20AC.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        // Codes whose upper bits equal 0x1B are the surrogates D800 to DFFF, which UTF-8 does not
        // allow.
        const bool valid = read == length && code >= Smallest[length] && code <= 0x10FFFF && code >> 11 != 0x1B;
        decoded += valid ? code : Replacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The shift leaves the length marker in the low byte: with two following bytes it is E0,
        // and 0x20AC adds its top bits, 2, to make E2.
        encoded += static_cast<char>(following == 0 ? code : 0xFF80 >> following | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

}
