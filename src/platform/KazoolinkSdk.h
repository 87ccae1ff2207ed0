#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

// An offer wall that needs no start.
class KazoolinkSdk : public Service<KazoolinkSdk> {
public:
    virtual void ShowWall(const std::string& publisherId, const std::string& userId) = 0;
    // Whether the last ShowWall failed to reach the network.
    virtual bool HasConnectionProblem() const = 0;
};

}
