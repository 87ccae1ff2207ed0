/*
 * Shows one payout option and what stands in its way: too little gold, or a payout of it that is
 * still pending. Init fills the card, then Refresh sets the button and the bar from the gold, and
 * UpdatePendingPayoutState lays the overlay over that. Both write the interactable flag of
 * payoutCanvasGroup, so the pending state has to be applied last. A tap makes the option the
 * current payout and hands it to the owning UIPayout.
 */
#include "rewards/payout/UIPayoutEntry.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/economy/Gold.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/payout/UIPayout.h"

namespace Tallowfen::UI {

void ShowPayoutOption(PayoutData option, Image& picture, Text& name, Text& amount) {
    picture.sprite = Sprite::Load("Sprites/Image_" + NameOf(option.Type));
    name.SetTerm("PayOut.Type." + NameOf(option.Type));
    amount.SetText(PayoutController::Instance->AmountText(option.Value));
}

void UIPayoutEntry::OnEnable() {
    ListenWhileEnabled(PayoutController::OnPendingPayoutStateChanged,
                       &UIPayoutEntry::HandleOnPendingPayoutStateChanged);
    // Catches up with changes that were raised while the entry was disabled and not listening.
    UpdatePendingPayoutState();
}

void UIPayoutEntry::Init(PayoutData option, UIPayout& screen) {
    payout = option;
    uiPayout = &screen;
    ShowPayoutOption(option, *payoutTypeImage, *payoutTypeText, *payoutValueText);
    payoutNecessaryGoldText->SetText(
        fmt::format("{} {}", PayoutController::Instance->GoldNeededFor(option), Localization::Get("Currency.Gold")));
    Refresh();
    UpdatePendingPayoutState();
}

void UIPayoutEntry::SetPosition(std::size_t position) {
    for (Node* node : {&payoutCanvasGroup->GetNode(), validationDismissButton})
        node->Get<Button>()->rowKey = std::to_string(position);
}

void UIPayoutEntry::Refresh() {
    const int needed = PayoutController::Instance->GoldNeededFor(payout);
    payoutCanvasGroup->interactable = Gold::HasEnoughGold(needed);

    // The first nugget already shows a sliver.
    const int gold = Gold::GetGold();
    const float target = gold <= 0 ? 0 : Helpers::FXLinear(gold, 0, needed, 0.05f, 1, true);
    // Ends a fill still running, which would otherwise write fillAmount against the new one.
    Tween::KillAll(*payoutProgressImage);
    payoutProgressImage->fillAmount = 0;
    // Takes three seconds for a full bar but at least two: a target of 0.9 takes 2.7 s, one of 0.5
    // takes 2 s.
    Tween::Fill(*payoutProgressImage, target, std::max(target * 3, 2.0f)).Ease(Ease::OutCubic);
}

void UIPayoutEntry::HandleOnPendingPayoutStateChanged(PayoutData option) {
    if (option == payout) UpdatePendingPayoutState();
}

// Without a pending payout the overlay is left as it is; hiding it is up to
// ActionDismissPendingPayoutOverlay.
void UIPayoutEntry::UpdatePendingPayoutState() {
    if (const auto pending = PayoutController::Instance->GetPendingPayout(payout))
        SetPayoutOverlayState(pending->GetState());
}

void UIPayoutEntry::SetPayoutOverlayState(PendingPayout::PendingPayoutState state) {
    const bool isLocked = state == PendingPayout::PendingPayoutState::Locked;
    validationOverlay->SetActive(true);
    payoutCanvasGroup->interactable = !isLocked;
    validationBanner->SetActive(isLocked);
    validationDismissButton->SetActive(!isLocked);
}

void UIPayoutEntry::ActionStartPayoutRequest() {
    if (PayoutController::Instance->GetPendingPayout(payout)) return;
    PayoutController::Instance->SetCurrentPayout(payout);
    uiPayout->ActionRequestPayout(payout);
}

void UIPayoutEntry::ActionDismissPendingPayoutOverlay() {
    validationOverlay->SetActive(false);
    PayoutController::Instance->RemovePendingPayout(payout);
    // Puts the button back under the rule of the gold, since SetPayoutOverlayState had set it by
    // the pending state alone.
    Refresh();
}

}
