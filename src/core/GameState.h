#pragma once

#include <string>

#include "engine/Engine.h"

// The player's identity and the few flags that are saved with it. It also decides when to ask for a rating.
class GameState : public Singleton<GameState> {
public:
    // The user id of a player whom the back end does not know.
    static constexpr const char* NoUserId = "-9999";

    static inline Event<void(const std::string& deviceId)> OnDeviceIdFetched;
    static inline Event<void(const std::string& deviceId)> OnSavedDeviceIdLoaded;
    static inline PerRun<bool> IsSoundMutedByUser;
    // The player's own choice, which is written at once.
    static void SetSoundMutedByUser(bool muted);

    // The advertising id, or the install id where there is none.
    std::string DeviceId;
    std::string UserIdFromServer = NoUserId;
    // As the device reports it with the advertising id: true when tracking is allowed.
    bool IsGoogleAdIdLimitTrackingEnabled = false;

    bool RateAppRewardReceived = false;
    bool CoinsForVantorelReceived = false;
    bool CoinsForGlimmerduneReceived = false;
    bool CoinsForFennacleReceived = false;
    bool CoinsForLovooReceived = false;
    bool CoinsForABCMouseReceived = false;

    bool HasUserId() const { return !UserIdFromServer.empty() && UserIdFromServer != NoUserId; }
    // Sets one of the flags above and saves at once: the coins or the ended task that go with it are stored already,
    // and a killed game must not offer the same one-time reward again.
    void SetRewardReceived(bool GameState::*flag);

    const std::string& Password() const { return password; }
    void SetPassword(std::string value) { password = std::move(value); }
    // Sets and returns it. It is the same for as long as the version and the install are, and nothing that leaves the
    // device tells it.
    std::string GeneratePassword();

    // Ends in OnDeviceIdFetched, at once or in a later frame.
    void LoadDeviceID();

    bool IsRated() const { return isRated; }
    void SetIsRated(bool value);
    // Unless forced, only over the main screen. Whether the panel opened.
    bool ShowRating(bool forced);

    void SaveValues();
    void LoadValues();

private:
    // For the values that change between saves: a killed game would otherwise forget them.
    void SaveNow();
    void OnEnable() override;
    void HandleOnGoldChanged(int gold, int delta, bool increase);
    void ShowDueRating();
    void LoadRating(const Json& state);

    std::string password;
    std::string lastRatedAppVersion;
    bool isRated = false;
    bool isThrowWaitingDialogInThisSession = false;
};
