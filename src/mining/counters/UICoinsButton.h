#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Corvask::UI {

// Announces the happy hours on the coins button. The overlay appears when the main screen opens or the configuration
// arrives, and goes with the last second.
class UICoinsButton : public Component {
public:
    Node* happyHourOverlay = nullptr;
    Text* timerText = nullptr;
    Text* savingAmount = nullptr;

    void CheckHappyHoursOverlayVisibility();

private:
    void OnCreate() override { happyHourOverlay->SetActive(false); }
    void OnEnable() override;

    void HandleOnPostGameScreenChanged(Tallowfen::UI::GameScreen gameScreen);
    void HandleOnBalancingUpdated() { CheckHappyHoursOverlayVisibility(); }
    void HandleOnTickAction();

    TimeSpan timeLeft{};
};

}
