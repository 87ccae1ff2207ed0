#pragma once

#include <string_view>

#include "core/server/ServerResponseData.h"

namespace Tallowfen {

class ServerResponseParser {
public:
    // Never fails: a text that cannot be read gives an envelope without data.
    static ServerResponseData ParseServerResponse(std::string_view responseText);
};

}
