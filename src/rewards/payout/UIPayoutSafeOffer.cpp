/*
 * Fills the texts of the safe offer each time it is enabled and passes the player's choice on
 * through a static event.
 */
#include "rewards/payout/UIPayoutSafeOffer.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "rewards/payout/PayoutController.h"

namespace Tallowfen::UI {

void UIPayoutSafeOffer::OnEnable() {
    const PayoutController& payouts = *PayoutController::Instance;
    // With no payout found after the safe, a fixed option stands in, so the text still has an
    // amount to name.
    const PayoutData next = payouts.FindPayoutAfterSafe().value_or(payouts.Get1KGoldPayoutData());
    titleText->SetText(Replace(Localization::Get("Payout.Safe.Header"), "[Amount]",
                               std::to_string(Balancing::Instance->PayoutSafeFreeGold)));
    descriptionText->SetText(
        Replace(Localization::Get("Payout.Safe.Desc"), "[NextPayout]", payouts.AmountText(next.Value)));
    buttonNoText->SetText(Replace(Localization::Get("Payout.Safe.Button.No"), "[Payout]",
                                  payouts.AmountText(payouts.Get500GoldPayoutData().Value)));
}

void UIPayoutSafeOffer::Choose(bool accepted) {
    // Listeners hear the choice while the node is still active.
    OnPlayerChooseToStoreGoldResult.Raise(accepted);
    GetNode().SetActive(false);
}

}
