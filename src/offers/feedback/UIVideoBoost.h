#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Tells the player that a mine was boosted, and outside the tutorial points to the pickaxe shop.
class UIVideoBoost : public Component {
public:
    // Raised by either button, after its change of screen.
    static inline Event<void()> OnBoostSuccessfullFeedbackClosed;

    Text* continueButtonText = nullptr;
    Node* closeButtonTextObject = nullptr;

    void ActionOnOk();
    void ActionOnClose();

private:
    void OnEnable() override;
};

}
