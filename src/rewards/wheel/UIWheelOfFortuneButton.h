#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Corvask::UI {

// The wheel's button on the main screen. It can be tapped while there is a spin to be had, and counts down otherwise.
class UIWheelOfFortuneButton : public Component {
public:
    Button* wheelOfFortuneButton = nullptr;
    Image* wheelOfFortuneButtonImage = nullptr;
    // The timer is shown and hidden together with the plate that it is written on.
    Text* nextPurchasableSpinTimer = nullptr;
    Node *timerPlate{}, *freeSpinBanner{};

    void ActionOpenWheelOfFortune();

private:
    void OnEnable() override;
    void HandleOnPostGameScreenChanged(Tallowfen::UI::GameScreen screen);
    void UpdateButton();

    bool isFreeSpinAvailable = false, isPurchasableSpinAvailable = false;
};

}
