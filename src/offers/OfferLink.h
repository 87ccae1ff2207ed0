#pragma once

#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace Tallowfen {

// Opens a web or app-store address. A feed or the configuration may name anything, and a phone's browser would run
// "javascript:" or show a local file, so every other address is refused. Every address the game opens comes here.
bool OpenOfferLink(const std::string& url);

// Escapes only what would change a query's structure or may not stand in an address.
std::string QueryValue(std::string_view value);
// "key=value&" for each parameter, so the text ends with "&".
std::string QueryText(const HttpFields& parameters);

}
