#pragma once

#include "rewards/season/SeasonScreen.h"

namespace Tallowfen::UI {

// The compact layout of the season screen: joining, the standing and the cool-down, without the drawing.
class UISeasonChallenge : public SeasonScreen {
public:
    // The third may be absent.
    Node *page1{}, *page2{}, *page3{};
    Button *buttonStart{}, *buttonCop{};
    Text *textScoreCounter{}, *textWinOds{}, *textTimerDays{}, *textTimerHours{}, *textTimerMinutes{};

    void ActionJoinChallenge();

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateProgress();
    void UpdateRanking();
    void UpdateTimer();
};

}
