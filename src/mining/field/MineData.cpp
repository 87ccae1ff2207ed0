/*
 * Changes a slot's state to and from JSON and text, and counts the boosts of a run.
 */
#include "mining/field/MineData.h"

#include "engine/Engine.h"
#include "integrations/AnalyticsController.h"

namespace Tallowfen {

MineData::MineData(int id, bool isActive, bool isMiningInProcess, bool isCanBeCollected, bool isGameMine)
    : Id(id),
      IsActive(isActive),
      IsMiningInProcess(isMiningInProcess),
      IsCanBeCollected(isCanBeCollected),
      IsGameMine(isGameMine) {}

void MineData::IncreaseMineBoostCount() {
    // Counted before logging, so a run's first boost is logged as MinerBoost1.
    ++MineBoostCount;
    AnalyticsController::Instance->LogEvent(fmt::format("MinerBoost{}", MineBoostCount));
}

void MineData::LoadValues(const Json& json) {
    Id = json.Int("id", -1);
    IsGameMine = json.Flag("isGameMine");
    IsCanBeCollected = json.Flag("isCanBeCollected");
    // A gamble mine saved during its game comes back neither active nor running, so the unfinished
    // game is not resumed.
    IsActive = !IsGameMine && json.Flag("isActive");
    IsMiningInProcess = !IsGameMine && json.Flag("isMiningInProcess");
    if (!IsMiningInProcess) return;

    const auto ticks = ParseInteger(json.String("endTime"));
    // Text that is no number or lies outside the clock's range leaves EndTime as it was, which is
    // EarliestTime in a fresh slot.
    if (ticks && *ticks >= 0 && *ticks <= ToTicks(LatestTime)) EndTime = FromTicks(*ticks);
}

Json MineData::SaveValues() const {
    Json json = Json::Object(
        {{"id", Id}, {"isActive", IsActive}, {"isCanBeCollected", IsCanBeCollected}, {"isGameMine", IsGameMine}});
    // A slot that is not running writes neither key.
    if (IsMiningInProcess) json.Set("isMiningInProcess", true).Set("endTime", std::to_string(ToTicks(EndTime)));
    return json;
}

std::string MineData::ToString() const {
    return fmt::format("{} {} {} {} {} {} {}", Id, BoolText(IsActive), BoolText(IsMiningInProcess),
                       BoolText(IsCanBeCollected), FormatTime(EndTime), MineBoostCount, BoolText(IsGameMine));
}

}
