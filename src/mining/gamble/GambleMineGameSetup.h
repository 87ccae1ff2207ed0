#pragma once

#include "engine/data/JsonRecord.h"

namespace Tallowfen {

// The tuning of the gamble game. The configuration holds one for each platform.
struct GambleMineGameSetup {
    // 0 or less switches the game off.
    int MaxGameMines = 5;
    // One good hit in X drops a coin, and one in X - 1 takes the high increase.
    int GambleCoinDropChance1ToX = 3;
    int GambleGoldChunkHighIncreaseChance1ToX = 5;
    // A low increase lies in [1, low), a high one in [low, high).
    int GambleGoldChunkLowIncreaseRange = 4;
    int GambleGoldChunkHighIncreaseRange = 17;
    float GambleSpeedIncreasePerHit = 0.02f;
    int GambleBoxDecreasePerHit = 7;

    // How fast the arrow swings and the orb glows. It is bounded, so that no configuration runs them backwards.
    float SpeedAfter(int hitCount) const {
        return std::clamp(1 + static_cast<float>(hitCount) * GambleSpeedIncreasePerHit, 0.1f, 100.0f);
    }

    JSON_FIELDS(MaxGameMines, GambleCoinDropChance1ToX, GambleGoldChunkHighIncreaseChance1ToX,
                GambleGoldChunkLowIncreaseRange, GambleGoldChunkHighIncreaseRange, GambleSpeedIncreasePerHit,
                GambleBoxDecreasePerHit)
};

}
