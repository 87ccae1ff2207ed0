#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/data/Json.h"

namespace Tallowfen {

// The state of one slot of the field: collectable, else running, else available when active, else free.
struct MineData {
    int Id = -1;
    bool IsActive = false;
    bool IsMiningInProcess = false;
    bool IsCanBeCollected = false;
    // Meaningful only while a run is in progress.
    DateTime EndTime = EarliestTime;
    // Boosts of the present run; not saved.
    int MineBoostCount = 0;
    bool IsGameMine = false;

    MineData() = default;
    MineData(int id, bool isActive, bool isMiningInProcess, bool isCanBeCollected, bool isGameMine);

    bool IsFree() const { return !IsActive && !IsMiningInProcess && !IsCanBeCollected; }

    void IncreaseMineBoostCount();
    void ResetMineBoostCount() { MineBoostCount = 0; }

    // A gamble mine comes back only when it was won and not yet collected.
    void LoadValues(const Json& json);
    Json SaveValues() const;
    std::string ToString() const;
};

}
