#pragma once

#include <cstdint>
#include <string>

namespace Tallowfen {

struct ServerUserWheelOfFortune {
    // In Unix seconds; 0 or less when there was no spin.
    std::int64_t lastSpinTime = 0;
    std::string lastSpinType;
};

// The player as the back end sees them. The balances are never negative.
struct ServerUserData {
    std::int64_t Id = 0;
    std::string Name;
    int Coins = 0;
    int Gold = 0;
    ServerUserWheelOfFortune WheelOfFortune;

    // False when the reply had no such record, and the values above say nothing about the player.
    bool IsPresent = false;
    // Whether Id is a number that the back end gave.
    bool HasId = false;
};

}
