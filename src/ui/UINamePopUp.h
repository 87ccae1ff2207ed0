#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Takes a name and checks it. The name goes nowhere.
class UINamePopUp : public Component {
public:
    Button* sendButton = nullptr;
    std::string userName;

    void OnEndEdit(const std::string& text) { ValidateName(text); }
    void ActionSetName() { Close(); }
    void ActionClose() { Close(); }

private:
    void OnEnable() override;
    void ValidateName(const std::string& inputName);
    void Close() { GetNode().SetActive(false); }
};

}
