/*
 * Keeps the wheel's button in step with the spins on offer: whether it can be tapped, whether the
 * free spin banner shows and what the countdown reads. One refresh works all of this out afresh
 * from the daily reward controller and the balancing, on the timer's tick and on a return to the
 * main screen. A tap opens the wheel's screen and logs where it was opened from.
 */
#include "rewards/wheel/UIWheelOfFortuneButton.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "integrations/AnalyticsController.h"
#include "offers/PreOfferwallType.h"
#include "rewards/wheel/DailyRewardController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask::UI {

void UIWheelOfFortuneButton::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &UIWheelOfFortuneButton::UpdateButton);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &UIWheelOfFortuneButton::HandleOnPostGameScreenChanged);
}

void UIWheelOfFortuneButton::HandleOnPostGameScreenChanged(GameScreen screen) {
    // Refreshes on the return itself, without waiting for the next tick.
    if (screen == GameScreen::MainScreen) UpdateButton();
}

void UIWheelOfFortuneButton::UpdateButton() {
    const Balancing& balancing = *Balancing::Instance;
    isFreeSpinAvailable = DailyRewardController::IsFreeSpinAvailable();
    isPurchasableSpinAvailable = DailyRewardController::IsPurchasableSpinAvailable();

    TimeSpan wait = DailyRewardController::GetTimeTillNextFreeSpinAvailable();
    // Without purchase tiers only the free spin counts. Otherwise the sooner of the two is shown:
    // 3 hours and 20 minutes apart, it reads 20 minutes.
    if (!balancing.WheelOfFortunePurchaseSpinTiers.empty())
        wait = std::min(wait, DailyRewardController::GetTimeTillNextPurchasableSpinIsAvailable());
    nextPurchasableSpinTimer->SetText(Helpers::GetTimerString(wait, true));
    // The tutorial withholds the wheel too, and then there is no time to count down.
    timerPlate->SetActive(!isPurchasableSpinAvailable && wait > 0s);
    freeSpinBanner->SetActive(isFreeSpinAvailable);

    wheelOfFortuneButton->interactable = isFreeSpinAvailable || isPurchasableSpinAvailable;
    // Follows the button, so that a disabled one does not catch taps with its picture.
    wheelOfFortuneButtonImage->raycastTarget = wheelOfFortuneButton->interactable;
    wheelOfFortuneButton->GetNode().SetActive(!balancing.WheelOfFortuneVisualRewards.empty());
}

void UIWheelOfFortuneButton::ActionOpenWheelOfFortune() {
    UIController::Instance->OpenScreen(GameScreen::WheelOfFortune);
    AnalyticsController::Instance->LogEvent(
        "OfferSelected",
        Json::Object({{"OfferType", NameOf(PreOfferwallType::WheelOfFortune)}, {"Source", "MainStageButton"}}));
}

}
