#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/GameScreen.h"

// Registers the device for pushes and acts on those the player opens: a reward push is reported to the back end, a
// screen push opens its screen. Each happens once, and not before the start has finished; a screen also waits until
// the privacy policy is agreed.
// Tags go straight to the service: platform::Push::Get().SendTag(key, value).
class OneSignalController : public Singleton<OneSignalController> {
public:
    void RegisterForPushNotifications();
    // The back end has accepted a reward push.
    void HandleRewardedPushResponse();

private:
    void OnEnable() override;
    void OnStart() override;

    void HandleOnAppStartFinished();
    void HandleIdsAvailable(const std::string& userId, const std::string& pushToken);
    void HandleNotificationOpened(const Json& additionalData);
    void StartPushRewardPayout();
    Routine RewardedPushOpenedServerCallback(std::string pushId);
    void OpenWaitingScreen();
    void HandleOnPostGameScreenChanged(Tallowfen::UI::GameScreen gameScreen);
    void OpenScreen(const std::string& name);

    bool isAppStartFinished = false;
    std::string gameScreenToOpen;
    std::string openedRewardedPushId;
    bool isRewardedPushOpenedSendingToServer = false;
};
