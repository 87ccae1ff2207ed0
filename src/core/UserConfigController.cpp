#include "core/UserConfigController.h"

#include "core/AppStartController.h"
#include "core/server/ServerCommunicationController.h"
#include "mining/economy/BalanceLedger.h"

namespace Tallowfen {

void UserConfigController::ParseJSON(const Json& json, std::uint64_t request) {
    if (const int gold = json.Int("gold"); gold >= 1) BalanceLedger::RaiseGoldFromServer(gold, request);
}

void UserConfigController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &UserConfigController::HandleOnAppStartFinished);
}

void UserConfigController::HandleOnAppStartFinished() {
    ServerCommunicationController::Instance->GetUserConfigData();
}

}
