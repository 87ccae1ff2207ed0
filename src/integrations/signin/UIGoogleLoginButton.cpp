/*
 * Starts the sign-in on a press and shows the present state whenever the button is enabled, while
 * the event covers a success that comes later.
 */
#include "integrations/signin/UIGoogleLoginButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIGoogleLoginButton::ActionLogin() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    GooglePlayConnectController::Instance->Connect();
}

void UIGoogleLoginButton::OnEnable() {
    ListenWhileEnabled(GooglePlayConnectController::OnSignedIn, &UIGoogleLoginButton::HandleOnSignedIn);
    // A sign-in that succeeded while the button was disabled was not heard here, so the state is
    // read anew.
    ShowSignedIn(GooglePlayConnectController::Instance->IsSignedIn());
}

void UIGoogleLoginButton::ShowSignedIn(bool signedIn) {
    loginButton->interactable = !signedIn;
    loginButtonText->SetTerm(signedIn ? "GooglePlayButton.Connected" : "GooglePlayButton.Login");
}

}
