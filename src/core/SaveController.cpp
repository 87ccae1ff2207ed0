#include "core/SaveController.h"

#include "core/AccountCopy.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AdjustIoController.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "mining/field/MineController.h"
#include "mining/shop/IABController.h"
#include "offers/OfferwallController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/videowall/VideoWallController.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;

namespace {

template <class... Controllers>
struct SaveOrder {
    static void Save() { (Controllers::Instance->SaveValues(), ...); }
    static void Load() { (Controllers::Instance->LoadValues(), ...); }
};

// Later ones rely on earlier ones: the mine field, for one, is stocked by the tutorial's step.
using SavedControllers =
    SaveOrder<TutorialController, GameState, MineController, RemoteNotificationController, PreOfferwallController,
              AdjustIoController, VideoWallController, OfferwallController, QuizController, IABController,
              GooglePlayConnectController, PayoutController, Corvask::SpecialOfferController>;

}

void SaveController::Save() {
    if (!savegameLoaded) return;
    SavedControllers::Save();
    AccountCopy::Update();
    DebugController::Log("Game saved local!");
}

void SaveController::LoadSave() {
    SavedControllers::Load();
    savegameLoaded = true;
    OnSaveGameLoaded.Raise();
    DebugController::Log("Game Loaded!");
}

void SaveController::OnEnable() {
    using Server = ServerCommunicationController;
    ListenWhileEnabled(GameState::OnDeviceIdFetched, &SaveController::HandleOnDeviceIdFetched);
    ListenWhileEnabled(Server::OnPlayerRegistered, &SaveController::HandleOnPlayerRegistered);
    ListenWhileEnabled(Server::OnPlayerRegisteredFailed, &SaveController::HandleOnPlayerRegisteredFailed);
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &SaveController::HandleOnCurrentTutorialStepChanged);
}

void SaveController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveController::OnApplicationQuit() {
    Save();
}

void SaveController::HandleOnDeviceIdFetched(const std::string& deviceId) {
    GameState::Instance->DeviceId = deviceId;
    Save();
}

void SaveController::HandleOnPlayerRegistered(const std::string& userId) {
    DebugController::Log("HandleOnPlayerRegistered: " + userId);
    isPlayerRegisteredOrInOfflineMode = true;
    Save();
}

void SaveController::HandleOnPlayerRegisteredFailed() {
    DebugController::Log("HandleOnPlayerRegisteredFailed");
    if (!isPlayerRegisteredOrInOfflineMode) GameState::Instance->UserIdFromServer = GameState::NoUserId;
}

// Until the step is stored, the next start would take this player for a new one and wipe the account.
void SaveController::HandleOnCurrentTutorialStepChanged(int step) {
    if (step == TutorialController::TutorialStepEnd) Save();
}
