/*
 * Takes the player's address, enables sending only while the last checked text is well formed, and
 * hands the address to PayoutController before closing.
 */
#include "rewards/payout/UIMailPopUp.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rewards/payout/PayoutController.h"

namespace Tallowfen::UI {

void UIMailPopUp::OnEnable() {
    addressField->SetText({});
    sendButton->interactable = false;
}

void UIMailPopUp::ValidateMail(const std::string& text) {
    sendButton->interactable = Helpers::ValidateMail(text);
    // After a bad entry eMail still holds the last good address; the disabled button keeps that
    // from being sent.
    if (sendButton->interactable) eMail = text;
}

void UIMailPopUp::ActionSendRequest() {
    PayoutController::Instance->SendPayoutRequest(eMail);
    ActionClose();
}

void UIMailPopUp::ActionClose() {
    GetNode().SetActive(false);
}

}
