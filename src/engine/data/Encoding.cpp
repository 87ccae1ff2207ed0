/*
 * Converts bytes to digests, Base64 and URL text, takes web addresses apart and makes random
 * identifiers. Digests, Base64 and random bytes come from OpenSSL; Hex prints both the digests and
 * the identifiers, and Recode serves both directions of Base64. Nothing is kept between calls.
 */
#include "engine/data/Encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <span>
#include <stdexcept>

#include "engine/base/Strings.h"

inline namespace engine {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const auto byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    // Large enough for the longest digest; `size` receives the real length, such as 16 bytes for
    // MD5, which gives 32 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr);
    return Hex({digest.data(), size});
}

// Both of the library's Base64 functions have this shape, and write at most 4/3 of what they read.
std::string Recode(int (*recode)(unsigned char*, const unsigned char*, int), std::string_view text) {
    // Four bytes for each whole group of three, and 8 more for a partial group and the zero byte
    // the encoder appends. Four bytes of input get 12, of which encoding uses 9.
    std::string out(text.size() / 3 * 4 + 8, '\0');
    const int size = recode(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The decoder returns -1 for malformed input, which becomes an empty text.
    out.resize(std::max(size, 0));
    return out;
}

}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha1Hex(std::string_view bytes) {
    return DigestHex(EVP_sha1(), bytes);
}

std::string Base64Encode(std::string_view bytes) {
    return Recode(EVP_EncodeBlock, bytes);
}

// "TQ==" decodes to three bytes; both padding tests hold, so two are cut and "M" remains.
std::string Base64Decode(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string bytes = Recode(EVP_DecodeBlock, trimmed);
    // The library decodes the padding as zeros.
    if (!bytes.empty()) bytes.resize(bytes.size() - trimmed.ends_with('=') - trimmed.ends_with("=="));
    return bytes;
}

std::string UrlEscape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        // The character functions need a non-negative value, and a plain char above 127 may be
        // negative.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || Contains("-._~", {&c, 1}) || Contains(keep, {&c, 1}))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    const auto isHexDigit = [&](std::size_t i) {
        return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
    };
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes "A", while "%4" at the end is copied as it is. A decoded byte is not
        // looked at again, so "%2B" gives a plus sign and not a blank.
        if (text[i] == '%' && isHexDigit(i + 1) && isHexDigit(i + 2)) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string UrlScheme(std::string_view address) {
    const auto colon = address.find(':');
    const std::string scheme = ToLower(address.substr(0, colon));
    // An empty scheme, as in ":x", fails the letter test because its first character reads as
    // zero. Escaping must change nothing, so "my app:x" fails on its blank.
    const bool valid = colon != address.npos && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                       UrlEscape(scheme, "+") == scheme;
    return valid ? scheme : std::string();
}

bool IsWebAddress(std::string_view address) {
    const std::string start = ToLower(address.substr(0, 8));
    return start.starts_with("http://") || start == "https://";
}

std::string UrlOrigin(std::string_view address) {
    const std::size_t slashes = address.find("//");
    const std::size_t hostStart = slashes == address.npos ? 0 : slashes + 2;
    return ToLower(address.substr(0, address.find_first_of("/?#", hostStart)));
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no secure random source");
    // These two bytes carry the version and variant of a random (version 4) UUID: the third group
    // starts with 4 and the fourth with 8, 9, a or b. The other 122 bits stay random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    const auto part = [&](std::size_t from, std::size_t count) { return Hex(std::span(bytes).subspan(from, count)); };
    return Join({part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 6)}, "-");
}

}
