#pragma once

#include <string>

#include "engine/Engine.h"

// Loads and saves the structured state of all controllers, in one fixed order. It saves by itself when the app pauses
// or quits, when the player's identity changes and when the tutorial ends.
class SaveController : public Singleton<SaveController> {
public:
    using OnSaveGameLoadedHandler = void();
    static inline Event<OnSaveGameLoadedHandler> OnSaveGameLoaded;

    // Does nothing before the load, which would overwrite the last run with start values.
    void Save();
    void LoadSave();
    bool SavegameLoaded() const { return savegameLoaded; }
    // For a record that is written as it changes, as a killed game would otherwise lose it. Before the load, such a
    // write would replace the last run's record with start values.
    static bool IsLoaded() { return Instance && Instance->savegameLoaded; }

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void HandleOnDeviceIdFetched(const std::string& deviceId);
    void HandleOnPlayerRegistered(const std::string& userId);
    void HandleOnPlayerRegisteredFailed();
    void HandleOnCurrentTutorialStepChanged(int step);

    bool savegameLoaded = false;
    bool isPlayerRegisteredOrInOfflineMode = false;
};
