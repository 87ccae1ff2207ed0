#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// What the two layouts of the season screen have in common: the description, the conditions and the share buttons.
class SeasonScreen : public Component {
public:
    Node *buttonFacebookShare{}, *buttonWhatsAppShare{}, *buttonNativeShare{};
    bool hideNotAvialableShareOptions = true;
    Text* textPage1Description = nullptr;

    void ActionOpenConditionsOfParticipation();
    void ActionFacebookShare();
    void ActionWhatsAppShare();
    void ActionNativeShare();
    void ActionClose();

protected:
    void UpdateShareButtonsAndDescription();
};

}
