#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Shows the pending reward, and grants it when it is closed.
class UIOfferReward : public Component {
public:
    // A list may bring thousands of types; the screen names the first and sums the rest in one line.
    static constexpr std::size_t MostRewardLines = 6;

    Text *rewardText{}, *rewardListText{};

    void ActionClose();

private:
    void OnEnable() override;
    void ShowPendingReward();
    static Routine ShowAdThenMainScreen();
};

}
