#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Announces a megabyte and sends two bytes of it a second, until the peer hangs up or the server stops.
    bool trickles = false;
};

}
