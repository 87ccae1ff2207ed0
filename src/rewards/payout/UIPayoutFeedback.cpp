/*
 * Shows the result of a payout request on the same kind of card as the list, with a text chosen by
 * success.
 */
#include "rewards/payout/UIPayoutFeedback.h"

#include "engine/ui/Text.h"
#include "rewards/payout/UIPayoutEntry.h"

namespace Tallowfen::UI {

void UIPayoutFeedback::InitFeedback(PayoutData option, bool success) {
    ShowPayoutOption(option, *payoutTypeImage, *payoutTypeText, *payoutValueText);
    descriptionText->SetTerm(success ? "PayOut.Feedback.Success" : "PayOut.Feedback.Failed");
}

void UIPayoutFeedback::ActionClose() {
    GetNode().SetActive(false);
}

}
