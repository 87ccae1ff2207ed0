#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The buttons over the map, and the sale banner. During the tutorial a button works only at the step that asks for it.
class UIMainscreen : public Component {
public:
    Node* tutorialArrow = nullptr;
    // Each is shown while the sound is as its name says.
    Node *soundOnButton = nullptr, *soundOffButton = nullptr;
    Node* saleShopButton = nullptr;
    Text* saleTimerText = nullptr;

    void ActionOpenShop();
    void ActionOpenSupport();
    void ActionOpenDailyReward();
    void ActionOnSoundOnTapped() { SetMuted(true); }
    void ActionOnSoundOffTapped() { SetMuted(false); }
    void ActionOpenRecruitScreen();
    void ActionOpenPayoutScreen();
    void ActionOpenOfferwall();

private:
    void OnEnable() override;

    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnBoostSuccessfullFeedbackClosed();
    void HandleOnSpecialOfferStateChanged() { UpdateSaleBanner(); }
    void HandleOnTickAction();

    void SetMuted(bool mute);
    void ShowSoundButton(bool isMuted);
    static bool IsAnySaleActive();
    void UpdateSaleBanner();
    void CheckSaleTimer();
    void SetSaleTimerLabel(TimeSpan timeLeft);
};

}
