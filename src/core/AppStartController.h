#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Runs the start: network, configuration, saved state, identity, registration, first screen. Only a missing network
// and a forced update hold it up; whatever else fails, the game starts with what it has.
class AppStartController : public Singleton<AppStartController> {
public:
    using AppStartHandler = void(float progress);
    using AppStartLoadedHandler = void();
    using AppStartFinishedHandler = void();
    static inline Event<AppStartHandler> OnAppStartProgressChanged;
    // Once, just before the first screen opens.
    static inline Event<AppStartLoadedHandler> OnAppStartLoaded;
    // At the end of the start, and again whenever the player has got another account.
    static inline Event<AppStartFinishedHandler> OnAppStartFinished;

    static int AgreedPrivacyPolicyVersion();
    static void SetAgreedPrivacyPolicyVersion(int version);
    static bool NeedToAgreeToPrivacyPolicy();
    void ResetAgreeToPrivacyPolicy();

    // Fetches the finished offers, and opens the reward screen once they have brought coins and the main screen shows.
    // Unless forced, at most once in 30 seconds.
    void CheckReward(bool forced);
    void RefreshOnAppStartFinished();
    // For a new player whom the start could not register, and for a player whose account the back end has dropped.
    // Anyone else is registered by the next start.
    void RetryRegistration();

private:
    void OnEnable() override;
    void OnStart() override;

    void HandleOnBalancingUpdated() { isBalancingUpdated = true; }
    void HandleOnGameScreenChanged(UI::GameScreen screen) { gameScreen = screen; }
    void HandleOnReceiveReward(bool hasReceivedCoins) { isShowRewardedOffer |= hasReceivedCoins; }
    void HandleOnDeviceIdFetched(const std::string& deviceId);
    void HandleOnPlayerRegistered() {
        isRegisteredOnServer = true;
        isRegisteredBeforeStartFinished = !hasStartFinished;
    }

    Routine StartFlow();
    Routine WaitForConnection();
    Routine LoadConfiguration();
    void LoadSavedState();
    Routine EnsureRegistered();
    Routine RegisterLate();
    bool RegisterPlayer();
    Routine FinishStage(float progress);
    Routine EnterGame();
    Routine CheckOffers();

    // Seconds between two tests of whatever the start waits for.
    static constexpr float delay = 0.1f;

    bool isBalancingUpdated = false;
    bool isShowRewardedOffer = false;
    bool isDeviceIDLoaded = false;
    bool isRegisteredOnServer = false;
    bool hasStartFinished = false;
    bool isRegisteredBeforeStartFinished = false;
    UI::GameScreen gameScreen = UI::GameScreen::Loading;
    RoutineHandle checkOffersEnumerator, registrationRetry;
    DateTime timeLastRewardCheck = EarliestTime;
};

}
