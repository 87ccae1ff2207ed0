#include "offers/providers/FeedText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/data/OutsideText.h"

namespace Corvask {
namespace {

struct Escape {
    unsigned code = 0;
    // Without the backslash.
    std::size_t length = 0;
};

// Reads as many leading digits as fit the base and keeps the low byte: octal 101 gives 65 with
// length 3, and 777 gives 511, cut to 255.
Escape ReadDigits(std::string_view digits, int base) {
    unsigned code = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr;
    return {code & 0xff, static_cast<std::size_t>(end - digits.data())};
}

// `text` follows a backslash. None for an escape that is left to the JSON reader, to decode or to refuse.
std::optional<Escape> ReadEscape(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const unsigned char first = text[0];
    if (first == 'a') return Escape{'\a', 1};
    if (first == 'v') return Escape{'\v', 1};
    if (first == 'e') return Escape{0x1b, 1};
    if (first >= '0' && first <= '7') return ReadDigits(text.substr(0, 3), 8);
    if (first == 'x') {
        if (const Escape hex = ReadDigits(text.substr(1, 2), 16); hex.length == 2) return Escape{hex.code, 3};
    }
    if (first == 'c' && text.size() > 1) {
        // \cA gives 65 - 64 = 1. A character below '@' wraps round to a huge unsigned value and
        // fails the range check.
        const unsigned control = std::toupper(static_cast<unsigned char>(text[1])) - '@';
        if (control < ' ') return Escape{control, 2};
    }
    if (first < 0x80 && !std::isalnum(first)) return Escape{first, 1};
    return std::nullopt;
}

// The position of the quote that ends the string which begins at `start`, or npos.
std::size_t ClosingQuote(std::string_view body, std::size_t start) {
    // A backslash skips the character after it, so an escaped quote does not end the string.
    for (std::size_t at = start; at < body.size(); at += body[at] == '\\' ? 2 : 1)
        if (body[at] == '"') return at;
    return std::string_view::npos;
}

}

std::string DecodeEncodedNonAsciiCharacters(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string literal = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto escape = text[at] == '\\' ? ReadEscape(text.substr(at + 1)) : std::nullopt) {
            literal += fmt::format("\\u{:04x}", escape->code);
            at += escape->length;
        } else {
            literal += text[at];
        }
    }
    return Json::Parse(literal + '"').AsString(text);
}

std::string TitleText(std::string_view text) {
    return OutsideText::FromMarkup(text, OutsideText::Box::OneLine, TitleLetters);
}

std::string DescriptionText(std::string_view text) {
    return OutsideText::FromMarkup(text, OutsideText::Box::Lines, DescriptionLetters);
}

Json ParseFeed(std::string_view body) {
    if (Json reply = Json::Parse(body); reply.Exists()) return reply;

    std::string mended;
    // What lies between strings is copied untouched. The prefix is removed after each string, so
    // positions count from the start of what is left.
    for (std::size_t open = 0; (open = body.find('"')) != std::string_view::npos;) {
        const std::size_t close = ClosingQuote(body, open + 1);
        // An unclosed string makes the whole reply missing.
        if (close == std::string_view::npos) return {};
        mended += body.substr(0, open);
        mended += Json(DecodeEncodedNonAsciiCharacters(body.substr(open + 1, close - open - 1))).Print();
        body.remove_prefix(close + 1);
    }
    return Json::Parse(mended.append(body));
}

std::span<const Json> FirstOffers(const Json& list) {
    return std::span(list.Items()).first(std::min(list.Items().size(), MaxOffersPerFeed));
}

}
