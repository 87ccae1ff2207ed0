#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Names the daily reward. It grants nothing itself.
class UIDailyReward : public Component {
public:
    Text* rewardText = nullptr;

    void ActionClose();

private:
    void OnEnable() override;
};

}
