/*
 * Reports the app as active once the start has finished, initializing the social SDK first if that
 * has not happened yet.
 */
#include "integrations/FacebookController.h"

#include "core/AppStartController.h"
#include "platform/Social.h"

using platform::Social;

void FacebookController::OnEnable() {
    ListenWhileEnabled(Tallowfen::AppStartController::OnAppStartFinished,
                       &FacebookController::HandleOnAppStartFinished);
}

void FacebookController::HandleOnAppStartFinished() {
    if (Social::Get().IsInitialized()) {
        Social::Get().ActivateApp();
    } else {
        Social::Get().Initialize(Guarded(&FacebookController::HandleOnInitComplete));
    }
}

void FacebookController::HandleOnInitComplete() {
    // Completion does not mean success, so the state is asked again before the app is activated.
    if (Social::Get().IsInitialized()) {
        Social::Get().ActivateApp();
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}
