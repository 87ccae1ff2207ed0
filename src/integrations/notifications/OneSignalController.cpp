#include "integrations/notifications/OneSignalController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "mining/economy/Coins.h"
#include "offers/OfferwallController.h"
#include "platform/Push.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using platform::Push;
using UI::GameScreen;
using UI::UIController;

namespace {

// These have no way out, or show something that only the game itself can hand them.
constexpr GameScreen ClosedToPushes[] = {
    GameScreen::Loading,
    GameScreen::None,
    GameScreen::IabResult,
    GameScreen::UiOverlayMessage,
    GameScreen::GambleMineGame,
    GameScreen::GambleMineGameIntro,
    GameScreen::GambleMineGameWin,
    GameScreen::GambleMineGameFail,
    GameScreen::GambleMineGameQuit,
};

}

void OneSignalController::RegisterForPushNotifications() {
    Push::Get().RegisterForPushNotifications();
    Push::Get().RequestIds(Guarded(&OneSignalController::HandleIdsAvailable));
}

void OneSignalController::HandleRewardedPushResponse() {
    if (UIController::Instance && !UIController::Instance->IsAnyUiScreenOpen() && OfferwallController::Instance) {
        OfferwallController::Instance->CheckFinishedOffers();
    }
}

void OneSignalController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &OneSignalController::HandleOnAppStartFinished);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &OneSignalController::HandleOnPostGameScreenChanged);
}

void OneSignalController::OnStart() {
    Push::Get().Initialize({
        .appId = Balancing::Instance->OneSignalAppId,
        // iOS asks only once, so the question waits until the player knows what it is for.
        .settings = Json::Object({{"kOSSettingsAutoPrompt", false}}),
        .onNotificationOpened = Guarded(&OneSignalController::HandleNotificationOpened),
    });
}

void OneSignalController::HandleOnAppStartFinished() {
    auto* holder = RemoteNotificationController::Instance;
    if (holder && !holder->PushToken.empty()) {
        RegisterForPushNotifications();
    } else if (holder && !Helpers::IsIosDevice()) {
        // Android needs no permission, so there is nobody to ask first.
        holder->ChangedNotificationSettings(true);
    }

    isAppStartFinished = true;
    OpenWaitingScreen();
    Log::Info("OneSignalController.HandleOnAppStartFinished() | StartPushRewardPayout...");
    StartPushRewardPayout();
}

void OneSignalController::HandleIdsAvailable(const std::string& userId, const std::string& pushToken) {
    DebugController::Log("#OneSignal UserID:" + userId);
    DebugController::Log("#OneSignal PushToken:" + DebugController::Mask(pushToken));
    ServerCommunicationController::Instance->UpdateDevice(pushToken);
    if (pushToken.empty()) return;

    auto& holder = *RemoteNotificationController::Instance;
    const std::string previous = std::exchange(holder.PushToken, pushToken);
    // Stored at once, or a killed game would register the device again. On iOS it goes with the coins of the first
    // token, or a crash would earn them again.
    if (previous != pushToken) holder.SaveValues();
    if (previous.empty() && Helpers::IsIosDevice())
        Coins::AddCoins(Balancing::Instance->NotificationActivateRewardCoins);
}

void OneSignalController::HandleNotificationOpened(const Json& additionalData) {
    if (const Json& gift = additionalData["GiftCoins"]; gift.Exists()) {
        if (!gift.IsString()) return;
        DebugController::Log("OneSignalController.HandleNotificationOpened() | Processing GiftCoins-Push!");
        openedRewardedPushId = gift.AsString();
        if (openedRewardedPushId.empty()) {
            DebugController::LogWarning("OneSignal-Push 'GiftCoins': Error parsing additional data PushId is not set!");
        }
        StartPushRewardPayout();
    }
    if (ReadJson(additionalData["OpenGameScreen"], gameScreenToOpen)) OpenWaitingScreen();
}

void OneSignalController::StartPushRewardPayout() {
    if (openedRewardedPushId.empty() || isRewardedPushOpenedSendingToServer) return;
    StartRoutine(RewardedPushOpenedServerCallback(openedRewardedPushId));
}

Routine OneSignalController::RewardedPushOpenedServerCallback(std::string pushId) {
    isRewardedPushOpenedSendingToServer = true;
    while (!isAppStartFinished) co_await Wait(1);

    DebugController::Log(fmt::format(
        "OneSignalController.RewardedPushOpenedServerCallback() | send 'RewardedPushOpened({})' to Server!", pushId));
    ServerCommunicationController::Instance->SendRewardedPushOpened(pushId);
    isRewardedPushOpenedSendingToServer = false;
    // Another push may have been opened during the wait.
    if (openedRewardedPushId == pushId) openedRewardedPushId.clear();
    StartPushRewardPayout();
}

// Nobody plays before agreeing to the privacy policy, so a push's screen waits behind it.
void OneSignalController::OpenWaitingScreen() {
    if (!isAppStartFinished || gameScreenToOpen.empty() || AppStartController::NeedToAgreeToPrivacyPolicy()) return;
    OpenScreen(std::exchange(gameScreenToOpen, {}));
}

void OneSignalController::HandleOnPostGameScreenChanged(GameScreen gameScreen) {
    // Once the policy is agreed, the map's own opening is left to finish first.
    if (gameScreen != GameScreen::PrivacyPolicy && !gameScreenToOpen.empty())
        Invoke(&OneSignalController::OpenWaitingScreen, 0);
}

void OneSignalController::OpenScreen(const std::string& name) {
    const auto screen = EnumFromName<GameScreen>(name);
    if (screen && std::ranges::count(ClosedToPushes, *screen) == 0) UIController::Instance->OpenScreen(*screen);
}
