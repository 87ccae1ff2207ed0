#pragma once

#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/data/JsonRecord.h"
#include "offers/PreOfferwallType.h"

namespace Tallowfen {

// The time for which a task that was done cannot be done again. The configuration holds one without a start for each
// task that can be locked.
struct LockedPreOfferwallTask {
    PreOfferwallType Type = PreOfferwallType::None;
    // A negative length switches the task's lock and payout off.
    int MinutesLocked = 0;
    // Otherwise the reward is paid as soon as the task is done.
    bool GiveRewardWhenTimerDone = false;
    // Paid on the device; without one it is the back end that pays.
    int CoinReward = 0;
    bool TimerEndsAtMidnight = false;
    std::string CustomTitleLocaKey;
    DateTime StartTime = EarliestTime;

    JSON_FIELDS(Type, MinutesLocked, GiveRewardWhenTimerDone, CoinReward, TimerEndsAtMidnight, CustomTitleLocaKey)

    // A copy that has not started.
    LockedPreOfferwallTask Clone() const;
    // Rounded up; by the game's clock unless a time is given.
    int GetSecondsLeft(std::optional<DateTime> now = {}) const;
    bool IsLocked() const { return GetSecondsLeft() > 0; }
    // What the row counts down to, which may be the midnight before the lock's true end.
    DateTime GetTimerEnd() const;
    bool IsNull() const { return StartTime == EarliestTime; }
    void SetEnded();

    // The saved form leaves out what the configuration supplies.
    Json Serialize() const;
    static std::optional<LockedPreOfferwallTask> Deserialize(const Json& json);
};

}
