#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "platform/AdFormat.h"
#include "rewards/wheel/SpinRequestResult.h"

namespace Corvask::UI {

class UIWheelOfFortuneReward;

// The wheel's screen. The back end decides each spin; the wheel only turns to the slot of its prize. From the request
// to the end of the ad that follows, the screen takes no input.
class UIWheelOfFortune : public Component {
public:
    NESTED_ENUM(WheelSpinType, Free, PurchaseTier1, PurchaseTier2, PurchaseTier3);

    static inline Event<void(WheelSpinType spinType)> OnWheelOfFortuneSpinned;
    static inline Event<void(bool hasSpinnedWheel)> OnWheelOfFortuneClosed;
    static inline Event<void()> OnWheelOfFortuneSpinEnded, OnWheelOfFortuneRewardReceived;

    Node* wheelGo = nullptr;
    // Slot 0 first. Slot i is under the pointer when the wheel stands at 45 × i degrees.
    std::vector<UIWheelOfFortuneReward*> wheelOfFortuneRewardsUis;
    Node* wheelPointerGo = nullptr;
    Image *wheelInnerLow{}, *wheelInnerHigh{};
    Button *spinButton{}, *buyNewSpinButton{}, *closeButton{};
    Text *spinButtonLabel{}, *buttonBuySpinLabel{};
    Image* buttonBySpinCurrencyImage = nullptr;
    UIWheelOfFortuneReward* rewardWon = nullptr;
    Sprite coinRewardSprite, goldRewardSprite;
    Node* luckyFairyMinerImage = nullptr;
    std::vector<Vec3> luckyFairyMinerWaypoints;
    Node* adPlaceHolder = nullptr;
    int numberOfFullSpins = 5;
    Ease roationEaseMode = Ease::OutExpo;

    void ActionSpin();
    void ActionBuyNewSpins();
    void ActionClose(const std::string& exitReason = {});
    bool IsSpinning() const { return _isSpinning; }

private:
    using Reward = Tallowfen::Reward;
    static constexpr std::array bounceAngles{337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f, 67.5f, 22.5f};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetIsSpinning(bool spinning);
    void UpdateAfterPostSpinActions();
    void SetPurchaseSpinButton(const Reward& price);
    const Sprite& SpriteOf(const Reward& reward) const;

    void RequestSpin();
    void GiveUpWaiting();
    void HandleOnSpinResultReceived(const Tallowfen::SpinRequestResult& result);
    void OpenErrorDialog(Tallowfen::ServerStatusCode code);

    void ResetWheel();
    // False when the wheel has no slot to turn to. The spin counts all the same.
    bool ExecuteSpin(const std::optional<Reward>& reward);
    std::optional<int> FindSlot(const Reward& reward) const;
    void SpinForRewardSlot(int slot);
    void FlickerLights(float seconds);
    void CheckBounce();
    void HandleWheelStopped();
    Routine PlayRewardSequence(Reward reward);
    void StartFairyFlight();
    void ShowAd();
    void HandleOnAdStarted(platform::AdFormat format);
    void PostVideoAdAction();

    void Leave(const std::string& exitReason);
    void LogReward(const Reward& reward) const;
    void LogExit(const std::string& exitReason) const;

    WheelSpinType currentWheelSpinType = WheelSpinType::Free;
    bool _isSpinning = false, hasSpinnedWheel = false, isAwaitingResult = false;
    Reward spinReward;
    // None while the free spin is on offer.
    std::optional<Reward> purchaseSpinPrice;
    Tween turn;
    // The prize of the spin that is being shown: the back end has booked it, and the device adds it at the end. Until
    // then it is on its way, so a balance that comes meanwhile is taken without it.
    std::optional<Reward> prizeOnItsWay;
    Subscription prizeInLedger;
    float nextBounceAngle = bounceAngles[0], prevBounceAngle = 0, currentWheelAngle = 0;
    Animator* pointerAnimator = nullptr;
};

}
