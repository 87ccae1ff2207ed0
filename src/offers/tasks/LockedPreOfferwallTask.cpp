#include "offers/tasks/LockedPreOfferwallTask.h"

#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "rewards/StoredTime.h"

namespace Tallowfen {

LockedPreOfferwallTask LockedPreOfferwallTask::Clone() const {
    LockedPreOfferwallTask copy = *this;
    copy.StartTime = EarliestTime;
    return copy;
}

int LockedPreOfferwallTask::GetSecondsLeft(std::optional<DateTime> now) const {
    const TimeSpan left = StartTime + Minutes(MinutesLocked) - now.value_or(TimeController::GetServerOrLocalUtcTime());
    return Saturate(std::chrono::ceil<std::chrono::seconds>(left).count());
}

DateTime LockedPreOfferwallTask::GetTimerEnd() const {
    const DateTime end = StartTime + Minutes(MinutesLocked);
    return TimerEndsAtMidnight && Minutes(MinutesLocked) >= 24h ? StartOfDay(end) : end;
}

void LockedPreOfferwallTask::SetEnded() {
    if (!IsLocked()) return;
    const TimeSpan elapsed = TimeController::GetServerOrLocalUtcTime() - StartTime;
    MinutesLocked = Saturate(std::chrono::floor<std::chrono::minutes>(elapsed).count());
}

Json LockedPreOfferwallTask::Serialize() const {
    return Json::Object({{"TaskType", static_cast<int>(Type)},
                         {"StartTime", Helpers::UnixTimestampFromDateTime(StartTime)},
                         {"GiveRewardWhenTimerDone", GiveRewardWhenTimerDone},
                         {"CoinReward", CoinReward}});
}

std::optional<LockedPreOfferwallTask> LockedPreOfferwallTask::Deserialize(const Json& json) {
    const int type = json.Int("TaskType", -1);
    if (type < 0) {
        DebugController::LogWarning(
            "Error parsing 'TaskType' form 'PreOfferwallTaskLockState'-Json, unable to add running PreOfferwallTask!");
        return std::nullopt;
    }
    const int start = json.Int("StartTime", -1);
    if (start < 0) DebugController::LogWarning("Error parsing 'StartTime' form 'PreOfferwallTaskLockState'-Json!");

    return LockedPreOfferwallTask{
        .Type = static_cast<PreOfferwallType>(type),
        .GiveRewardWhenTimerDone = json.Flag("GiveRewardWhenTimerDone", true),
        .CoinReward = json.Int("CoinReward"),
        .StartTime = start < 0 ? TimeController::GetServerOrLocalUtcTime() : FromUnixSeconds(start),
    };
}

}
