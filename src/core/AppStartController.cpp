/*
 * Runs the start as one coroutine: connection, configuration, saved state, device id,
 * registration, and then the first screen. Event handlers set flags such as isDeviceIDLoaded, and
 * the coroutine polls these to go on. The order matters, because registration depends on the
 * configuration's word that the back end is online. After the start, the same parts serve a late
 * registration, and CheckReward runs its own routine that waits for the main screen.
 */
#include "core/AppStartController.h"

#include "core/AccountCopy.h"
#include "core/Balancing.h"
#include "core/GameController.h"
#include "core/GameState.h"
#include "core/SaveController.h"
#include "core/server/ServerCommunicationController.h"
#include "offers/OfferwallController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using UI::GameScreen;
using UI::UIController;

constexpr const char* PrivacyPolicyKey = "AgreedPrivacyPolicyVersion";
constexpr int NeverAgreed = -1;
constexpr float StagePause = 0.25f;
constexpr double RegistrationPatience = 15;
constexpr auto RewardCheckInterval = 30s;

}

int AppStartController::AgreedPrivacyPolicyVersion() {
    return Store::GetInt(PrivacyPolicyKey, NeverAgreed);
}

void AppStartController::SetAgreedPrivacyPolicyVersion(int version) {
    Store::SetInt(PrivacyPolicyKey, version);
}

bool AppStartController::NeedToAgreeToPrivacyPolicy() {
    // NeverAgreed is -1, so even a latest version of 0 asks for agreement. Having agreed to 2 is
    // enough until the latest becomes 3.
    return AgreedPrivacyPolicyVersion() < Balancing::Instance->LatestPrivacyPolicyVersion;
}

void AppStartController::ResetAgreeToPrivacyPolicy() {
    SetAgreedPrivacyPolicyVersion(NeverAgreed);
}

void AppStartController::CheckReward(bool forced) {
    // Unless forced, a check less than 30 seconds after the last one is dropped, not put off.
    if (!forced && timeLastRewardCheck + RewardCheckInterval > Clock::UtcNow()) return;
    // The previous check may still be waiting for the main screen. Stopping it keeps two of them
    // from opening the reward screen.
    checkOffersEnumerator.Stop();
    checkOffersEnumerator = StartRoutine(CheckOffers());
    timeLastRewardCheck = Clock::UtcNow();
}

void AppStartController::RefreshOnAppStartFinished() {
    OnAppStartFinished.Raise();
}

void AppStartController::RetryRegistration() {
    // While one retry is running, further calls change nothing.
    if (!registrationRetry.IsRunning()) registrationRetry = StartRoutine(RegisterLate());
}

void AppStartController::OnEnable() {
    ListenWhileEnabled(Balancing::OnBalancingUpdated, &AppStartController::HandleOnBalancingUpdated);
    ListenWhileEnabled(UIController::OnGameScreenChanged, &AppStartController::HandleOnGameScreenChanged);
    ListenWhileEnabled(OfferwallController::OnReceiveReward, &AppStartController::HandleOnReceiveReward);
    ListenWhileEnabled(GameState::OnDeviceIdFetched, &AppStartController::HandleOnDeviceIdFetched);
    ListenWhileEnabled(ServerCommunicationController::OnPlayerRegistered,
                       &AppStartController::HandleOnPlayerRegistered);
}

void AppStartController::HandleOnDeviceIdFetched(const std::string& deviceId) {
    GameState::Instance->DeviceId = deviceId;
    // Releases the start, which may be polling for this flag.
    isDeviceIDLoaded = true;
}

void AppStartController::OnStart() {
    StartRoutine(StartFlow());
}

Routine AppStartController::StartFlow() {
    co_await WaitForConnection();
    co_await LoadConfiguration();
    co_await FinishStage(0.33f);

    LoadSavedState();
    co_await FinishStage(0.66f);

    // A device id that came with the save spares the wait. Otherwise it arrives through
    // OnDeviceIdFetched, so that listener must be connected before this point.
    if (GameState::Instance->DeviceId.empty()) {
        GameState::Instance->LoadDeviceID();
        co_await Poll([this] { return isDeviceIDLoaded; }, delay);
    }
    if (Balancing::Instance->ForceUpdate) {
        UIController::Instance->ShowForceUpdateDialog();
        // The start ends here for good: no registration, no main screen, and hasStartFinished is
        // not set.
        co_return;
    }
    co_await EnsureRegistered();
    co_await FinishStage(1);

    co_await EnterGame();
    hasStartFinished = true;
    OnAppStartFinished.Raise();
}

Routine AppStartController::WaitForConnection() {
    while (!UIController::CheckInternetConnection()) {
        UIController::Instance->ShowNoInternetConnection(true);
        co_await Wait(delay);
    }
}

Routine AppStartController::LoadConfiguration() {
    // Cleared before the request, since clearing it afterwards could wipe out an answer that came
    // during the call and leave the poll waiting.
    isBalancingUpdated = false;
    Balancing::Instance->LoadBalancingData(false);
    co_await Poll([this] { return isBalancingUpdated; }, delay);
}

void AppStartController::LoadSavedState() {
    // Comes first, so that a tutorial step that was merely lost is put back before the check below
    // could take it for an early one and reset the save.
    AccountCopy::RepairSave();
    // The early tutorial cannot be taken up in the middle, so whoever left it there starts afresh.
    if (Store::GetInt("TutorialStep") <= TutorialController::TutorialStepPayoutIntro) {
        GameController::Instance->ResetSaveGame();
    }
    // Comes after the reset, so that the credential put back is not caught by it, and before
    // LoadSave, so that the load finds it.
    AccountCopy::TakeBackRefused();
    SaveController::Instance->LoadSave();
}

Routine AppStartController::EnsureRegistered() {
    if (ServerCommunicationController::IsRegisteredOnServer()) co_return;

    if (RegisterPlayer()) {
        // Registration gets 15 seconds. The poll ends when the attempt does or when the time is
        // up, and either way the start goes on, if need be without an account.
        const double deadline = Clock::Elapsed() + RegistrationPatience;
        co_await Poll(
            [&] { return !ServerCommunicationController::Instance->IsRegistering() || Clock::Elapsed() >= deadline; },
            delay);
    }
    if (!isRegisteredOnServer) Log::Warning("Register of player was not possible!");
}

Routine AppStartController::RegisterLate() {
    // Only the configuration can say that the back end is there again.
    if (!Balancing::Instance->isBackendServerOnline) co_await LoadConfiguration();
    // Without this, RegisterPlayer would take the old account's flag as success and send nothing.
    // The server controller's own registration flag must be off by now too, or EnsureRegistered
    // returns at once.
    isRegisteredOnServer = false;
    co_await EnsureRegistered();
    // A start that had not finished went on for the new account by itself. After it, the features start again, and
    // the balances become the new account's, as after a start that registered.
    if (!isRegisteredOnServer || isRegisteredBeforeStartFinished) co_return;
    RefreshOnAppStartFinished();
    if (!TutorialController::Instance->IsInTutorial()) ServerCommunicationController::Instance->GetCurrencyStanding();
}

// True means registered or under way, not that the attempt succeeded; EnsureRegistered waits for
// the outcome. False means that the back end is offline and nothing was sent.
bool AppStartController::RegisterPlayer() {
    if (isRegisteredOnServer) return true;
    if (!Balancing::Instance->isBackendServerOnline) return false;
    // The former id is dropped before the request, so the game does not hold on to it while a new
    // account is on its way.
    GameState::Instance->UserIdFromServer = GameState::NoUserId;
    ServerCommunicationController::Instance->Register();
    return true;
}

Routine AppStartController::FinishStage(float progress) {
    OnAppStartProgressChanged.Raise(progress);
    co_await Wait(StagePause);
}

Routine AppStartController::EnterGame() {
    OnAppStartLoaded.Raise();
    UIController::Instance->OpenScreen(NeedToAgreeToPrivacyPolicy() ? GameScreen::PrivacyPolicy
                                                                    : GameScreen::MainScreen);
    co_await Wait(delay);

    if (TutorialController::Instance->IsInTutorial()) {
        TutorialController::Instance->StartOrResume();
        // During the tutorial the season update, the balances and the reward check are all left
        // out.
        co_return;
    }
    Corvask::SeasonChallengeController::CheckUpdateLottery(Balancing::Instance->SeasonChallengeUpdateForcedOnAppStart);
    co_await Wait(StagePause);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    // Not forced, so a check made within the last 30 seconds is not repeated.
    CheckReward(false);
}

Routine AppStartController::CheckOffers() {
    OfferwallController::Instance->CheckFinishedOffers();
    // Both must hold at the same moment: a reward that arrives while another screen is open waits
    // until the player is back on the main screen.
    co_await Poll([this] { return isShowRewardedOffer && gameScreen == GameScreen::MainScreen; }, delay);
    // Without coins to show, the routine ends and the player stays on the main screen.
    if (OfferwallController::Instance->GetRewardedCoins() > 0) {
        UIController::Instance->OpenScreen(GameScreen::OfferReward);
    }
}

}
