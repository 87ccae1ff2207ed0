#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Shows the player's invite link and the ways there are to pass it on.
class UIFriendsInvite : public Component {
public:
    Text* inviteLink = nullptr;
    Node *whatsAppButton{}, *facebookMessengerButton{}, *nativeShareButton{};

    void ActionOnBackButtonTapped();
    void ActionOnWhatsAppShareTapped();
    void ActionOnFacebookMessengerShareTapped();
    void ActionOnNativeShareTapped();
    void ActionOnLinkShareTapped();
    void ActionOnQuestionTapped();

private:
    void OnEnable() override;
};

}
