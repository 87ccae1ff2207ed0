/*
 * Recomputes the goal, the fill and the text from the current gold on enabling, on gold changes
 * and when the payout region is loaded.
 */
#include "mining/counters/UIGoldProgress.h"

#include "core/Balancing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/economy/Gold.h"
#include "rewards/payout/PayoutController.h"

namespace Tallowfen::UI {

void UIGoldProgress::OnEnable() {
    ListenWhileEnabled(Gold::OnGoldChanged, &UIGoldProgress::SetProgressbar);
    // The player's region is known only after the main screen has first opened.
    ListenWhileEnabled(PayoutController::OnPayoutLocaleInfoLoaded, &UIGoldProgress::SetProgressbar);
    SetVisibility(Balancing::Instance->IsPaymentEnabled());
    SetProgressbar();
}

void UIGoldProgress::SetProgressbar() {
    // At least 1, since the next step divides by it.
    const std::int64_t step = std::max(PayoutController::Instance->MinPayValue(), 1);
    const int gold = Gold::GetGold();
    // With a step of 500, 1200 gold gives (2 + 1) * 500 = 1500 and a bar at 0.8. Exactly 1000 also
    // aims at 1500, so the bar starts anew on reaching a multiple.
    const std::int64_t next = (std::max(gold, 0) / step + 1) * step;
    progressFillImage->fillAmount = Clamp01(static_cast<float>(gold) / static_cast<float>(next));
    progressText->SetText(fmt::format("{} / {}", gold, next));
}

}
