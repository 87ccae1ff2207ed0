/*
 * Fills the safe's entry with the stored gold whenever it is enabled; this OnEnable replaces the
 * base one, so pending payouts are not followed.
 */
#include "rewards/payout/UISafeEntry.h"

#include "engine/ui/Text.h"
#include "rewards/payout/PayoutController.h"

namespace Tallowfen::UI {

void UISafeEntry::OnEnable() {
    descriptionText->SetText(Replace(Localization::Get("Payout.Safe.Entry.Desc"), "[FreeGold]",
                                     std::to_string(PayoutController::Instance->GoldStoredInSafe())));
}

bool UISafeEntry::IsStillValide() const {
    return PayoutController::Instance->IsSafeActive();
}

}
