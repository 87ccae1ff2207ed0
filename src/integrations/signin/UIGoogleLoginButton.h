#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// A sign-in button for any screen. Once the player is signed in, it says so and can no longer be pressed.
class UIGoogleLoginButton : public Component {
public:
    Button* loginButton = nullptr;
    Text* loginButtonText = nullptr;

    void ActionLogin();

private:
    void OnEnable() override;
    void HandleOnSignedIn() { ShowSignedIn(true); }
    void ShowSignedIn(bool signedIn);
};

}
