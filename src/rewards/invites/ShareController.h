#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// Sends the player's invite link to a friend. Each share is false, and does nothing, when its app is missing or no
// share address is configured.
class ShareController {
public:
    NESTED_ENUM(FriendsShareType, None, Facebook, WhatsApp, Native, CopyLink);

    static inline Event<void(FriendsShareType shareType)> OnFriendsInvited;

    static bool InviteFriendsFacebook(bool viaSeasonChallenge);
    static bool InviteFriendsWhatsApp(bool viaSeasonChallenge);
    static bool InviteFriendsNative(bool viaSeasonChallenge);
    static bool InviteFriendsWithCopyLink();

    static std::string GetShareMessage(bool viaSeasonChallenge);
    // On a base address that is drawn anew each time; empty when there is none.
    static std::string GetInviteLink(FriendsShareType shareType);

private:
    static bool Send(FriendsShareType shareType, bool viaSeasonChallenge, const std::string& package);
};

}
