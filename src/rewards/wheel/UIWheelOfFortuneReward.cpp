/*
 * Fills one prize's view from its reward's value and from the picture that the caller picked for
 * it.
 */
#include "rewards/wheel/UIWheelOfFortuneReward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/economy/Reward.h"

namespace Corvask::UI {

void UIWheelOfFortuneReward::Init(const Tallowfen::Reward& reward, const Sprite& sprite) {
    rewardText->SetText(fmt::format("x{}", reward.RewardValue()));
    rewardImage->sprite = sprite;
}

}
