/*
 * Fills the configured number of coins into the localized reward text whenever the screen is
 * enabled, and returns to the main screen on close.
 */
#include "rewards/wheel/UIDailyReward.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIDailyReward::OnEnable() {
    rewardText->SetText(
        Replace(Localization::Get("Reward.Coins"), "[value]", std::to_string(Balancing::Instance->DailyRewardInCoins)));
}

void UIDailyReward::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
