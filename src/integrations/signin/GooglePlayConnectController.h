#pragma once

#include <string>

#include "engine/Engine.h"

namespace Tallowfen {

// Signs in with a Google account and tells the back end, which may switch the player to that account's profile.
// Once it has worked, every later start signs in by itself.
class GooglePlayConnectController : public Singleton<GooglePlayConnectController> {
public:
    static inline Event<void()> OnSignedIn;

    // Empty while nobody is signed in.
    std::string PlayerEmail;

    // Tries twice; a failure is only logged.
    void Connect();
    // As the device remembers it, which may be longer than the game does.
    bool IsSignedIn() const;

    void SaveValues();
    void LoadValues();

private:
    void OnEnable() override;
    void HandleOnAppStartFinished();

    void SilentSignIn();
    void InteractiveSignIn();
    void Attempt(std::function<void(const std::string& error)> onFailure);
    void HandleSignedIn(const std::string& email);

    bool isGoogleConnecting = false;
    // The start signs in once a run. An account switch starts the features again, and signing in once more would
    // only ask the back end the same question again.
    bool hasSignedInThisRun = false;
};

}
