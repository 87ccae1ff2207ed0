/*
 * Declares an offer row that is given its type by one of two Init overloads and then looks after
 * its own lock. The public widget pointers have to be set before Init, which uses most of them
 * unchecked. Until Init has run, the type is None and lock checks do nothing.
 */
#pragma once

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"

namespace Tallowfen {
struct LockedPreOfferwallTask;
}

namespace Tallowfen::UI {

// One row of the pre-offerwall. A tap starts its task; while the task cannot be done it counts down instead.
class UIOfferEntry : public Component {
public:
    Text *offerText{}, *offerDescription{}, *offerValue{};
    Image* offerImage = nullptr;
    Button* offerEntryButton = nullptr;
    Node *entryButtonRectTransform{}, *currencyImageRectTransform{}, *skipAppOfTheDay{};

    // These may be null: the lock code tests each one before use.
    Node* imageUnavailableOverlay = nullptr;
    Text *textUnavailableTimer{}, *textUnavailableTimerDesc{};

    Node *happyHoursBanner{}, *happyHoursGlowImage{};
    Text* happyHoursBannerText = nullptr;

    // Takes the texts and the picture from the type's name.
    void Init(PreOfferwallType type);
    // The picture's address counts for the app of the day alone; if it is empty, the sprite named
    // after the type stays.
    void Init(PreOfferwallType type, const std::string& title, const std::string& description,
              const std::string& imageURL, const std::string& clickAddress, int value);
    PreOfferwallType OfferwallType() const { return offerwallType; }
    // "5 Gold"
    static std::string TopWheelRewardText();

    void ActionStartOffer();
    void ActionSkipAppOfTheDayOffer();

private:
    void OnEnable() override;
    // Takes the lock display off as well; OnEnable puts it back if the task still has to wait.
    void OnDisable() override { StopCountdown(); }

    void Show(PreOfferwallType type, const std::string& title, const std::string& description,
              const std::string& reward);
    void CheckHappyHoursParticipation();
    void ActivateHappyHoursGlow();

    void CheckTaskLockState();
    void HandleOnPreOfferwallTaskLockStateChanged(const LockedPreOfferwallTask& task);
    void LockUntil(bool locked, DateTime end);
    void SetLockedState(bool locked);
    void StartCountdown();
    void UpdateCountdown();
    void StopCountdown();

    // These are in OfferEntryActions.cpp.
    bool StartTask();
    bool EnterVideoWall();
    static Routine ShowRewardedVideoForVideoInstall();
    static Routine ShowInterstitialToOpenVideoWall();

    PreOfferwallType offerwallType = PreOfferwallType::None;
    // Stays empty in a row set up from its type alone.
    std::string clickURL;
    bool isInitialized = false;
    // The end of the lock. timeLeft and secondsLeft are worked out from it at each update, so a
    // late tick does not make the countdown drift.
    DateTime timerEnd;
    TimeSpan timeLeft{};
    int secondsLeft = 0;
};

}
