#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace Tallowfen {

// Fetches what the back end has set for this player alone, whenever the start has finished.
class UserConfigController : public Singleton<UserConfigController> {
public:
    // Raises the gold balance to "gold", less what is on its way; it never lowers it. The request is the one that
    // the document answers.
    void ParseJSON(const Json& json, std::uint64_t request);

private:
    void OnEnable() override;
    void HandleOnAppStartFinished();
};

}
