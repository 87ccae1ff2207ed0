/*
 * Initializes the survey SDK when the app start has finished and again when the main screen
 * directly follows the pre-offerwall, hiding the panel after each call.
 */
#include "offers/networks/PollfishController.h"

#include "core/AppStartController.h"
#include "core/GameState.h"
#include "ui/UIController.h"

namespace Tallowfen {

using UI::GameScreen;
using UI::UIController;

void PollfishController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &PollfishController::InitPollfish);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &PollfishController::HandleOnPostGameScreenChanged);
}

void PollfishController::HandleOnPostGameScreenChanged(GameScreen screen) {
    if (screen == GameScreen::MainScreen && UIController::Instance->PreviousGameScreen() == GameScreen::PreOfferwall)
        InitPollfish();
}

void PollfishController::InitPollfish() {
    apiKey = Settings::Get("PollfishApiKey");
    // In the editor the key is still read, but the SDK is left alone.
    if (Application::IsEditor()) return;
    auto& sdk = platform::PollfishSdk::Get();
    sdk.Init(pollfishPosition, indPadding, apiKey, Application::IsDebugBuild(), customMode,
             GameState::Instance->UserIdFromServer);
    // Has to follow Init, so that the panel starts out hidden each time.
    sdk.Hide();
}

}
