#pragma once

#include "engine/base/Clock.h"
#include "mining/economy/Reward.h"
#include "rewards/ServerStatusCode.h"

namespace Tallowfen {

// The back end's answer to a spin. As constructed, it is a refusal for no known reason.
struct SpinRequestResult {
    bool Success = false;
    std::optional<Tallowfen::Reward> Reward;
    ServerStatusCode StatusCodeType = ServerStatusCode::Unknown;
    // For a refusal: when the back end last saw the player spin.
    engine::DateTime DateTime = EarliestTime;
};

}
