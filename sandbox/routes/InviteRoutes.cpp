// Invites: the page behind a shared link, and the report of the friend who followed it.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

// A player can be invited once, and only by somebody else.
Reply AcceptInvite(Call& call) {
    Player player = call.Caller();
    auto inviter = Player::Find(call.world.database, ParseNumber(call.path[1]).value_or(0));
    if (!inviter || inviter->Id() == player.Id()) throw Refusal{400, "There is no such inviter"};

    const bool accepted = player.FirstTime("invited");
    if (accepted) {
        inviter->AddTransaction("invite_success", call.world.configuration.Number("ShareInviteRewardInCoins"));
    }
    return Envelope(player, {{"success", accepted}});
}

}

void AddInviteRoutes(Router& router) {
    router.Post("invites/*", AcceptInvite);
    router.Get("share/*/*", [](Call&) {
        return PageReply("You are invited to Tallowfen", "A real share server would now lead you to the store.");
    });
}

}
