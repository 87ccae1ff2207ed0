/*
 * Reads a reward from JSON and prints one as text. A missing type is read as None and still gives
 * a reward, unlike an unknown name.
 */
#include "mining/economy/Reward.h"

#include <fmt/core.h>

namespace Tallowfen {

std::optional<Reward> Reward::Parse(const Json& jsonReward) {
    const auto type = EnumFromName<Tallowfen::RewardType>(jsonReward.String("RewardType", "None"));
    if (!type) return std::nullopt;
    return Reward(*type, jsonReward.Int("RewardValue"));
}

std::string Reward::ToRewardString() const {
    return fmt::format("RewardType: {} RewardValue: {}", NameOf(rewardType), rewardValue);
}

}
