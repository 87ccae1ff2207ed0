/*
 * Keeps the send button locked until the entered name passes validation.
 */
#include "ui/UINamePopUp.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"

namespace Tallowfen::UI {

void UINamePopUp::OnEnable() {
    sendButton->interactable = false;
}

void UINamePopUp::ValidateName(const std::string& inputName) {
    sendButton->interactable = Helpers::ValidateUserName(inputName);
    // A rejected text locks the button but leaves the last accepted name in place.
    if (sendButton->interactable) userName = inputName;
}

}
