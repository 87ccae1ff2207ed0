#pragma once

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"
#include "ui/GameScreen.h"

namespace Tallowfen::UI {

// The raffle's button on the main screen, with its countdown and the way to the next ticket. It also opens the
// announcer of a season that the player has not heard of.
class UISeasonChallengeButton : public Component {
public:
    Node *button{}, *ticket{};
    Text *timerText{}, *nextTicketProgressText{};
    Image* nextTicketProgressImage = nullptr;

    void ActionOpenSeasonChallenge();

private:
    void OnEnable() override;
    void OnStart() override { CheckButtonVisibility(); }
    void CheckButtonVisibility();
    void HandleOnTickAction();
    void HandleOnTicketProgressChanged(int step, bool earnedTicked);
    void HandleOnTicketsChanged(int tickets, int delta, bool increase);
    void HandleOnSeasonChallengeUpdated();
    void HandleOnPostGameScreenChanged(GameScreen screen);
    void HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType offerwallType, bool started);
    void UpdateTicketProgressStep(int step);
    void OnFillAmoundTweenCompleted();
    void ShowGoldProgress(int gold);

    TimeSpan timeLeft{}, timeTillDrawingLots{};
    bool buttonVisible = false;
    float fillAmount = 0;
};

}
