#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Nobody plays without agreeing. Declining stores nothing, so the next start asks again.
class UIPrivacyPolicy : public Component {
public:
    Text* textContent = nullptr;

    void ActionAccept();
    void ActionDecline();

private:
    void OnCreate() override;
};

}
