#pragma once

#include <string>
#include <string_view>

inline namespace engine {

// Digests as lower-case hexadecimal text.
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// Empty when the text is not Base64.
std::string Base64Decode(std::string_view text);

// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string UrlEscape(std::string_view text, std::string_view keep = {});
// Decodes a form value: "+" is a blank, and a broken "%" sequence stays as it is.
std::string UrlUnescape(std::string_view text);
// The scheme in lower case; empty when the address has none.
std::string UrlScheme(std::string_view address);
bool IsWebAddress(std::string_view address);
// The scheme, host and port, in lower case and as written: "https://a.example:8443".
std::string UrlOrigin(std::string_view address);

// 8-4-4-4-12 lower-case hexadecimal digits from the system's secure source.
std::string NewGuid();

}
