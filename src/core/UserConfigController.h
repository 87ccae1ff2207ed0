#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// Fetches what the back end has set for this player alone, whenever the start has finished.
class UserConfigController : public Singleton<UserConfigController> {
public:
    // Raises the gold balance to "gold"; it never lowers it.
    void ParseJSON(const Json& json);

private:
    void OnEnable() override;
    void HandleOnAppStartFinished();
};

}
