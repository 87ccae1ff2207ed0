#pragma once

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// The sign on the map that leads to the survey wall, shown while there are surveys to take. When the player comes back
// from the wall it fetches the reward without waiting for the next regular check.
class StageOfferSign : public Component {
public:
    PreOfferwallType offerType = PreOfferwallType::TapResearch;
    Node *visuals{}, *animatedCoinImage{}, *staticSignBackground{};
    Collider *signCollider{}, *mineCollider{};
    std::uint32_t layerMask = 0;
    Text *signMainText{}, *signSubText{};

    Material* signBackgroundMaterial = nullptr;
    bool colorTransition = false;
    Color startColor, endColor;
    float colorAnimationDuration = 1;
    Ease easeType = Ease::Linear;

    void CheckSignVisibility() { SetSignVisibility(CanShowSign()); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { colorAnimation.Kill(); }
    void OnApplicationPause(bool paused) override;

    bool IsForSurveys() const { return offerType == PreOfferwallType::TapResearch; }
    bool CanShowSign() const;
    void SetSignVisibility(bool visible);
    void ChoosePicture();

    void HandleOnPostGameScreenChanged(UI::GameScreen screen);
    void HandleOnBalancingUpdated();
    void HandleOnTap(const Gesture& tap);
    void ProcessTap();
    void HandleOnSurveysChanged();
    void HandleOnSurveyWallDismissed();
    void HandleOnReceiveReward(bool hasReceivedCoins);

    bool isActive = false;
    bool openedTapResearch = false;
    Tween colorAnimation;
};

}
