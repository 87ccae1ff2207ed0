/*
 * Keeps the player's identity, reward flags, mute choice and rating in one JSON object in the
 * store. LoadValues fills the members from it and SaveValues writes them all back, so a value
 * changed in between lasts only once a save follows. LoadDeviceID settles the device id separately
 * and reports it by event. A gain in gold can lead, after a short delay, to the rating panel.
 */
#include "core/GameState.h"

#include "Sound/AudioLocator.h"
#include "core/Helpers.h"
#include "core/SaveController.h"
#include "engine/data/Encoding.h"
#include "mining/economy/Gold.h"
#include "platform/Device.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

constexpr const char* StoreKey = "state";
// Made on first use, like the install id, but never sent anywhere: the install id reaches offer feeds.
constexpr const char* PasswordSecretKey = "PasswordSecret";
constexpr int GoldBeforeRating = 3;

// Saving and loading both walk this table, so a new flag needs one row. The text is the key in the
// store: changing it loses the flags saved under the old one.
constexpr std::pair<const char*, bool GameState::*> PartnerFlags[] = {
    {"CoinsForVantorelReceived", &GameState::CoinsForVantorelReceived},
    {"CoinsForGlimmerduneReceived", &GameState::CoinsForGlimmerduneReceived},
    {"CoinsForFennacleReceived", &GameState::CoinsForFennacleReceived},
    {"CoinsForLovooReceived", &GameState::CoinsForLovooReceived},
    {"CoinsForABCMouseReceived", &GameState::CoinsForABCMouseReceived},
};

}

std::string GameState::GeneratePassword() {
    if (Store::GetString(PasswordSecretKey).empty()) Store::SetString(PasswordSecretKey, NewGuid());
    // The version is part of the input, so the first call after an update gives another password
    // than the one LoadValues restored.
    password = Helpers::CalculateMD5Hash(Helpers::GetBundleVersion() + Store::GetString(PasswordSecretKey));
    return password;
}

void GameState::LoadDeviceID() {
    const auto adopt = [this](const std::string& advertisingId, bool trackingEnabled) {
        DeviceId = advertisingId.empty() ? Helpers::GetUniqueID() : advertisingId;
        IsGoogleAdIdLimitTrackingEnabled = trackingEnabled;
        OnDeviceIdFetched.Raise(DeviceId);
    };
    // When the request is refused, the install id is adopted at once, so that listeners still get
    // their event.
    if (!platform::Device::Get().RequestAdvertisingId(Guarded(adopt))) adopt("", false);
}

void GameState::SetRewardReceived(bool GameState::*flag) {
    this->*flag = true;
    if (SaveController::Instance) SaveController::Instance->Save();
}

void GameState::SetSoundMutedByUser(bool muted) {
    *IsSoundMutedByUser = muted;
    if (Instance) Instance->SaveNow();
}

void GameState::SetIsRated(bool value) {
    isRated = value;
    if (value) lastRatedAppVersion = Helpers::GetBundleVersion();
    // Or the rating is asked for once more after a kill.
    SaveNow();
}

void GameState::SaveNow() {
    // Before the save is loaded the members hold defaults, and writing them would overwrite the
    // stored state.
    if (SaveController::IsLoaded()) SaveValues();
}

bool GameState::ShowRating(bool forced) {
    auto& ui = *UI::UIController::Instance;
    if (!forced && ui.CurrentGameScreen() != UI::GameScreen::MainScreen) return false;
    // Set only when the panel opens. A prompt that fell due over another screen leaves it false,
    // so the next gain in gold tries again.
    isThrowWaitingDialogInThisSession = true;
    ui.ShowRating(true);
    return true;
}

void GameState::SaveValues() {
    Json state = Json::Object({{"device_id", DeviceId},
                               {"user_id_from_server", UserIdFromServer},
                               {"password", password},
                               {"lastRatedAppVersion", lastRatedAppVersion},
                               {"RateAppRewardReceived", RateAppRewardReceived}});
    for (const auto& [key, flag] : PartnerFlags) state.Set(key, this->*flag);
    state.Set("isSoundOff", *IsSoundMutedByUser);
    Store::SetJson(StoreKey, state);
}

void GameState::LoadValues() {
    const Json state = Store::GetJson(StoreKey);
    if (!state.IsObject()) return;

    // The event goes out before the user id and password are read, so a handler can count on the
    // device id alone.
    if (ReadJson(state["device_id"], DeviceId)) OnSavedDeviceIdLoaded.Raise(DeviceId);
    ReadJson(state["user_id_from_server"], UserIdFromServer);
    ReadJson(state["password"], password);
    if (ReadJson(state["isSoundOff"], *IsSoundMutedByUser)) {
        AudioLocator::GetAudio()->SetMuteState(*IsSoundMutedByUser, false);
    }
    for (const auto& [key, flag] : PartnerFlags) ReadJson(state[key], this->*flag);
    LoadRating(state);
}

void GameState::LoadRating(const Json& state) {
    // Old versions saved only the flag.
    if (state.Has("IsRated")) {
        // SaveValues no longer writes this key, so the branch is taken only until the state has
        // been saved once.
        SetIsRated(state.Flag("IsRated"));
        return;
    }
    // With a rating given in version 1.2 and 1.3 installed, the player counts as unrated on iOS
    // and as rated elsewhere.
    ReadJson(state["lastRatedAppVersion"], lastRatedAppVersion);
    ReadJson(state["RateAppRewardReceived"], RateAppRewardReceived);
    // On iOS a rating counts for one version only.
    isRated =
        Helpers::IsIosDevice() ? lastRatedAppVersion == Helpers::GetBundleVersion() : !lastRatedAppVersion.empty();
}

void GameState::OnEnable() {
    ListenWhileEnabled(Gold::OnGoldChanged, &GameState::HandleOnGoldChanged);
}

void GameState::HandleOnGoldChanged(int gold, int /*delta*/, bool increase) {
    if (gold < GoldBeforeRating || !increase || isRated || isThrowWaitingDialogInThisSession) return;
    // Gains in quick succession restart the wait, so they lead to one prompt instead of several.
    CancelInvoke(&GameState::ShowDueRating);
    Invoke(&GameState::ShowDueRating, 1);
}

void GameState::ShowDueRating() {
    ShowRating(false);
}
