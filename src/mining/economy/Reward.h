#pragma once

#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace Tallowfen {

NAMED_ENUM(RewardType, None, Coins, Gold, GoldenTicket);

// An amount of some currency, as the wheel, the raffle, the safe and the offers hand it out.
class Reward {
public:
    Reward() = default;
    Reward(Tallowfen::RewardType type, int value, std::string text = {})
        : rewardType(type), rewardValue(value), payload(std::move(text)) {}

    // From {"RewardType": "Gold", "RewardValue": 5}; none when the kind is unknown.
    static std::optional<Reward> Parse(const Json& jsonReward);

    Tallowfen::RewardType RewardType() const { return rewardType; }
    Tallowfen::RewardType GetRewardType() const { return rewardType; }
    void SetRewardType(Tallowfen::RewardType type) { rewardType = type; }
    int RewardValue() const { return rewardValue; }
    int GetRewardValue() const { return rewardValue; }
    void SetRewardValue(int value) { rewardValue = value; }
    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool opened) { isOpened = opened; }
    const std::string& Payload() const { return payload; }
    void SetPayload(std::string text) { payload = std::move(text); }

    std::string ToRewardString() const;

private:
    Tallowfen::RewardType rewardType = Tallowfen::RewardType::None;
    int rewardValue = 0;
    int index = -1;
    bool isOpened = false;
    std::string payload;

public:
    JSON_FIELDS(rewardType, rewardValue, index, isOpened, payload)
};

}
