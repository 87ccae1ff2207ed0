#pragma once

#include "engine/Engine.h"

namespace Tallowfen {
class Reward;
}

namespace Corvask::UI {

// A prize as its picture and "x5".
class UIWheelOfFortuneReward : public Component {
public:
    Text* rewardText = nullptr;
    Image* rewardImage = nullptr;

    void Init(const Tallowfen::Reward& reward, const Sprite& sprite);
};

}
