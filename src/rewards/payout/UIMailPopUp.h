#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Asks where the chosen payout should go. Nothing is sent without a well-formed address.
class UIMailPopUp : public Component {
public:
    InputField* addressField = nullptr;
    Button* sendButton = nullptr;

    void OnEndEdit(const std::string& text) { ValidateMail(text); }
    void ValidateMail(const std::string& text);
    void ActionSendRequest();
    void ActionClose();

private:
    void OnEnable() override;

    std::string eMail;
};

}
