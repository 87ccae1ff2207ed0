#pragma once

#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace Tallowfen {

// Opens a web or app-store address. A feed may name anything, so every other address is refused.
bool OpenOfferLink(const std::string& url);

// Escapes only what would change a query's structure or may not stand in an address.
std::string QueryValue(std::string_view value);
// "key=value&" for each parameter, so the text ends with "&".
std::string QueryText(const HttpFields& parameters);

}
