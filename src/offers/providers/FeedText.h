#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Corvask {

// Decodes what stands between a string's quotes: JSON's escapes, and also \xXX, \a, \e, \v, \cX, octal codes and
// escaped punctuation. A text with a malformed escape is returned unchanged.
std::string DecodeEncodedNonAsciiCharacters(std::string_view text);

// Reads a feed's reply as JSON, decoding each string once. An escape that JSON lacks does not cost the whole reply.
Json ParseFeed(std::string_view body);

}
