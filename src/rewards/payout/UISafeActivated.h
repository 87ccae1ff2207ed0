#pragma once

#include "engine/Engine.h"

namespace Tallowfen {
class Reward;
}

namespace Tallowfen::UI {

// Hands over the safe's free gold. It cannot be left until the gold has landed.
class UISafeActivated : public Component {
public:
    Node *darkBackground{}, *tresorImage{};
    Text* descriptionText = nullptr;
    CanvasGroup* buttons = nullptr;

    // Without a reward the screen closes again.
    void Init(const Reward* goldReward);
    void ActionClose();
    void ActionGoToPreOfferwall();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine PlayRewardSequence(int gold);
    void SetMasked(bool masked);
    void SetPlayingAnimation(bool playing);

    bool isPlayingAnimation = false;
    // The back end has booked the free gold by the time the screen opens, and the animation adds it. Until then it
    // is on its way, so a balance that comes meanwhile is taken without it.
    int goldOnItsWay = 0;
    Subscription goldInLedger;
};

}
