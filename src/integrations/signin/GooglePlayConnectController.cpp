/*
 * Signs in with up to two attempts and stores the email, so that later starts can connect unasked.
 * Both attempts go through Attempt and differ only in what follows a failure: the first starts the
 * second, the second just logs. A success ends in HandleSignedIn, which stores the email before it
 * tells the back end and raises the event.
 */
#include "integrations/signin/GooglePlayConnectController.h"

#include "core/AppStartController.h"
#include "core/DebugController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "platform/SignIn.h"
#include "tutorial/TutorialController.h"

namespace Tallowfen {
namespace {

using platform::SignIn;

constexpr const char* StoreKey = "google_user";

}

void GooglePlayConnectController::Connect() {
    if (SignIn::Get().AreServicesAvailable()) {
        SilentSignIn();
        return;
    }
    Log::Info("Google Api not avaliable on current device, trying to resolve");
    SignIn::Get().MakeServicesAvailable(Guarded([this](bool success) {
        if (success) SilentSignIn();
    }));
}

bool GooglePlayConnectController::IsSignedIn() const {
    return SignIn::Get().HasLastSignedInAccount();
}

void GooglePlayConnectController::SaveValues() {
    // An empty email is not written, so saving before a sign-in cannot wipe the stored one.
    if (!PlayerEmail.empty()) Store::SetJson(StoreKey, Json::Object({{"player_email", PlayerEmail}}));
}

void GooglePlayConnectController::LoadValues() {
    // A sign-in that has begun knows better than the store.
    if (std::exchange(isGoogleConnecting, false)) return;
    const std::string stored = Store::GetJson(StoreKey).String("player_email");
    if (!stored.empty()) PlayerEmail = stored;
}

void GooglePlayConnectController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &GooglePlayConnectController::HandleOnAppStartFinished);
}

void GooglePlayConnectController::HandleOnAppStartFinished() {
    // An email here means that an earlier sign-in worked, so LoadValues must have run before the
    // start finishes. Players who never signed in are left alone.
    if (!PlayerEmail.empty() && !hasSignedInThisRun) Connect();
}

void GooglePlayConnectController::SilentSignIn() {
    DebugController::Log("SignInNoSilent Start ");
    Attempt([this](const std::string& /*error*/) { InteractiveSignIn(); });
}

void GooglePlayConnectController::InteractiveSignIn() {
    DebugController::Log("Starting the default Sign in flow");
    Attempt([](const std::string& error) { DebugController::Log("SignIn filed: " + error); });
}

void GooglePlayConnectController::Attempt(std::function<void(const std::string& error)> onFailure) {
    isGoogleConnecting = true;
    // The callback keeps its own copy of onFailure, because the answer may come after this method
    // has returned.
    SignIn::Get().Start(Guarded([this, onFailure](const SignIn::Result& result) {
        DebugController::Log("Sign In StatusCode: " + result.statusName);
        if (result.success) {
            HandleSignedIn(result.email);
        } else {
            onFailure(result.errorMessage);
        }
    }));
}

void GooglePlayConnectController::HandleSignedIn(const std::string& email) {
    DebugController::Log("SignIn Succeeded");
    // A success without an email changes nothing: no store, no message to the back end, no event.
    if (email.empty()) return;
    if (TutorialController::Instance && TutorialController::Instance->IsInTutorial()) {
        AnalyticsController::Instance->SetTutorialUserProperty("TutorialGooglePlayLogin", "SuccessfullConnected");
    }
    PlayerEmail = email;
    // Stored at once: without it, the next start would not sign in by itself.
    SaveValues();
    hasSignedInThisRun = true;
    ServerCommunicationController::Instance->SendGoogleLogin();
    OnSignedIn.Raise();
}

}
