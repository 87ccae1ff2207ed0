#include "core/UserConfigController.h"

#include "core/AppStartController.h"
#include "core/server/ServerCommunicationController.h"
#include "mining/economy/Gold.h"

namespace Tallowfen {

void UserConfigController::ParseJSON(const Json& json) {
    const int gold = json.Int("gold");
    if (gold >= 1) Gold::AddGold(SaturatingSubtract(gold, Gold::GetGold()));
}

void UserConfigController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &UserConfigController::HandleOnAppStartFinished);
}

void UserConfigController::HandleOnAppStartFinished() {
    ServerCommunicationController::Instance->GetUserConfigData();
}

}
