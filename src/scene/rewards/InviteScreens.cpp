/*
 * Builds the screen for inviting friends and the dialog that reports a successful invitation. The
 * screen splits its body in two: the link and the sign-in above, and the ways to share in a strip
 * of fixed height at the bottom. Each root carries one component, which takes the taps and gets
 * pointers to the parts it may change.
 */
#include "rewards/invites/UIFriendsInvite.h"
#include "rewards/invites/UIInviteSuccessful.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"

namespace scene {

using namespace kit;
using namespace Tallowfen::UI;

Node& BuildInviteScreen(Node& canvas) {
    auto page = Page(canvas, {.title = "FriendsInvite.Title", .hanging = "panel/bunting"});
    auto& invite = page.root.Add<UIFriendsInvite>();
    page.AddBack(BIND(invite, UIFriendsInvite::ActionOnBackButtonTapped));
    IconButton(page.header, "question", BIND(invite, UIFriendsInvite::ActionOnQuestionTapped))
        .root.Anchored(Anchor::Right)
        .At(-12, 5);

    // The introduction leaves this much undimmed at the bottom, and points at it.
    constexpr float ShareHeight = 270;
    // The two areas meet at one edge: this one stops 270 above the bottom, and the next is 270
    // high. Both have to use ShareHeight, or they would overlap or leave a gap.
    Node& column = CentredColumn(page.body.AddChild("Link").Stretched({.bottom = ShareHeight}));
    Node& ways = CentredColumn(page.body.AddChild("Ways").AlongBottom(ShareHeight));
    Node& sheet = Sheet(column, IsScreenLow() ? "" : "picture/invite");
    Paragraph(sheet, "FriendsInvite.Desc");
    invite.inviteLink = &Label(Panel(sheet, Surface::Inset, 0, 56), "", BodyStyle(20, color::Blue), 400, 44);
    // The link is shown literally, so that nothing in it can be read as a colour tag.
    invite.inviteLink->readsTags = false;
    TextButton(ways, "FriendsInvite.Copy", BIND(invite, UIFriendsInvite::ActionOnLinkShareTapped),
               {.tone = Tone::Plain, .width = 310});
    // The pointers are assigned by position, so the order of the fields has to match that of the
    // actions passed in.
    std::tie(invite.facebookMessengerButton, invite.whatsAppButton, invite.nativeShareButton) =
        AddShareButtons(ways, BIND(invite, UIFriendsInvite::ActionOnFacebookMessengerShareTapped),
                        BIND(invite, UIFriendsInvite::ActionOnWhatsAppShareTapped),
                        BIND(invite, UIFriendsInvite::ActionOnNativeShareTapped));

    // The payout screen offers the sign-in on Android only; this is the way to it on either phone.
    Node& account = Row(column, 64);
    Label(account, "GooglePlayButton.Hint", RightAligned(BodyStyle(20, color::Cream)), 250, 56);
    BuildSignInButton(account);
    return page.root;
}

Node& BuildInviteSuccessDialog(Node& canvas) {
    auto dialog = Dialog(
        canvas,
        {.title = "SeasonChallenge.InviteFriends.Successful.Title", .picture = "picture/invite", .celebrates = true});
    auto& success = dialog.root.Add<UIInviteSuccessful>();
    // The dialog is made without a text, and the component reaches the empty one through this
    // pointer.
    success.textDescription = &dialog.text;
    dialog.AddButton("Button.OK", BIND(success, UIInviteSuccessful::ActionClose));
    return dialog.root;
}

}
