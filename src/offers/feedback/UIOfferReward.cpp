/*
 * Reads the pending coins and reward lines from the offerwall intake and rebuilds both texts
 * whenever a reward event arrives while the screen is enabled. Closing takes the coin sum, grants
 * it, plays the coin effect and picks one of three ways to the main screen: after an ad, by
 * closing the panel, or by a plain change of screen.
 */
#include "offers/feedback/UIOfferReward.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "rewards/wheel/DailyRewardController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIOfferReward::OnEnable() {
    // Closing grants all that is pending by then, so the screen shows what arrives while it is open too.
    ListenWhileEnabled(OfferwallController::OnReceiveReward, &UIOfferReward::ShowPendingReward);
    ShowPendingReward();
}

void UIOfferReward::ShowPendingReward() {
    const auto& intake = *OfferwallController::Instance;
    rewardText->SetText("=  " + Replace(Helpers::GetLocalizedString("Reward.Coins"), "[value]",
                                        std::to_string(intake.GetRewardedCoins())));
    rewardListText->SetText(Trim(intake.GetRewards(MostRewardLines)));
}

void UIOfferReward::ActionClose() {
    auto& ui = *UIController::Instance;
    // Read before the grant, which may change the pending sum. A reward without coins plays no
    // effect.
    const int coins = OfferwallController::Instance->GetRewardedCoins();
    OfferwallController::Instance->GiveUserRewardedCoins();
    if (coins > 0) ui.ShowCoinFxAnimation(GetNode().WorldPosition());

    if (FyberController::Instance && Balancing::Instance->CanShowVideoAfterDailyReward()) {
        // The exchange clears the flag as it reads it, so one daily spin leads to one ad at most.
        // The routine opens the main screen itself, hence the return.
        if (std::exchange(*DailyRewardController::IsDailyFreeSpinReceived, false)) {
            StartRoutine(ShowAdThenMainScreen());
            return;
        }
        if (ui.CurrentGameScreen() == GameScreen::OfferReward && ui.PreviousGameScreen() == GameScreen::MainScreen)
            return ui.CloseMainScreenFeedbackPanel(GetNode(), GameScreen::MainScreen);
    }
    ui.OpenScreen(GameScreen::MainScreen);
}

Routine UIOfferReward::ShowAdThenMainScreen() {
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::VideoElseInterstitial, VideoAdSource::DailyReward);
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
