#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Shows the pending reward, and grants it when it is closed.
class UIOfferReward : public Component {
public:
    Text *rewardText{}, *rewardListText{};

    void ActionClose();

private:
    void OnEnable() override;
    void ShowPendingReward();
    static Routine ShowAdThenMainScreen();
};

}
