/*
 * Plays the hand-over of the safe's gold and holds the player on the screen meanwhile. OnEnable
 * hides the buttons and blocks both ways out, Init fills in the text and starts
 * PlayRewardSequence, and the end of that routine frees them. goldOnItsWay links it to the
 * BalanceLedger, which can ask for the gold not yet added.
 */
#include "rewards/payout/UISafeActivated.h"

#include "Sound/AudioLocator.h"
#include "core/DebugController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Reward.h"
#include "rewards/payout/PayoutController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UISafeActivated::OnCreate() {
    // The lambda reads goldOnItsWay when it is called, so one registration serves each later
    // reward.
    goldInLedger = BalanceLedger::Register([this] { return BalanceLedger::OnTheirWay{.gold = goldOnItsWay}; });
}

void UISafeActivated::OnEnable() {
    darkBackground->SetActive(true);
    SetPlayingAnimation(true);
}

// Another screen can open over this one at any moment, and the animation stops with it. Gold that it had yet to add
// then comes with the back end's next balance.
void UISafeActivated::OnDisable() {
    goldOnItsWay = 0;
}

void UISafeActivated::Init(const Reward* goldReward) {
    if (!goldReward) {
        DebugController::LogWarning("Given Gold-Reward to UISafeActivated is null, unable to continue");
        // OnEnable has set the flag, and ActionClose would do nothing while it holds.
        isPlayingAnimation = false;
        return ActionClose();
    }

    const PayoutController& payouts = *PayoutController::Instance;
    const PayoutData next = payouts.FindPayoutAfterSafe().value_or(payouts.SecondOption());
    const std::string text = Replace(Localization::Get("Feedback.SafeActivated.Description"), "[Amount]",
                                     std::to_string(goldReward->RewardValue()));
    descriptionText->SetText(Replace(text, "[NextPayout]", payouts.AmountText(next.Value)));
    // Only the number goes into the routine, so the reward need not outlive this call.
    StartRoutine(PlayRewardSequence(goldReward->RewardValue()));
}

Routine UISafeActivated::PlayRewardSequence(int gold) {
    if (gold > 0) {
        goldOnItsWay = gold;
        co_await Wait(1);
        SetMasked(true);
        AudioLocator::GetAudio()->PlaySound(SoundId::RewardAppear);
        UIController::Instance->ShowGoldFxAnimation(tresorImage->WorldPosition());
        co_await Wait(1.5f);
        AudioLocator::GetAudio()->PlaySound(SoundId::PayGold);
        // Cleared right before AddGold, with no wait between, so that the gold is not counted both
        // as on its way and as part of the balance. It lands 2.5 s after the start.
        goldOnItsWay = 0;
        Gold::AddGold(gold);
        co_await Wait(1);
    }
    SetMasked(false);
    SetPlayingAnimation(false);
}

void UISafeActivated::SetMasked(bool masked) {
    darkBackground->SetActive(!masked);
    UIController::Instance->SetMaskButtonBarActive(masked);
}

void UISafeActivated::SetPlayingAnimation(bool playing) {
    isPlayingAnimation = playing;
    buttons->GetNode().SetActive(!playing);
    buttons->alpha = playing ? 0 : 1;
}

void UISafeActivated::ActionClose() {
    if (!isPlayingAnimation) UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

void UISafeActivated::ActionGoToPreOfferwall() {
    if (!isPlayingAnimation) UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
}

}
