/*
 * Fills the invite screen whenever it is enabled and passes its button taps on to ShareController.
 * Enabling sets the link text and shows only the ways to share that the configuration and the
 * installed apps allow. Each tap handler does its own job first and then reports the introduction
 * as seen, even if the share came back false.
 */
#include "rewards/invites/UIFriendsInvite.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "offers/OfferLink.h"
#include "rewards/invites/AppPackageController.h"
#include "rewards/invites/ShareController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

// Whatever the player does on this screen shows that its introduction has been seen.
void EndInviteTutorial() {
    TutorialController::Instance->ReportDynamicTutorialEnded(PreOfferwallType::FriendsInvite);
}

}

void UIFriendsInvite::OnEnable() {
    const Balancing& balancing = *Balancing::Instance;
    const AppPackageController& apps = *AppPackageController::Instance;
    // Each call draws a base address anew, so the text can differ from one opening of the screen
    // to the next.
    inviteLink->SetText(ShareController::GetInviteLink(ShareController::FriendsShareType::Native));
    facebookMessengerButton->SetActive(balancing.EnableFacebookShare && apps.IsFacebookMessengerInstalled);
    whatsAppButton->SetActive(balancing.EnableWhatsAppShare && apps.IsWhatsAppInstalled);
    // Native sharing depends on no particular app, so its switch alone decides.
    nativeShareButton->SetActive(balancing.EnableNativeShare);
}

void UIFriendsInvite::ActionOnBackButtonTapped() {
    UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
    EndInviteTutorial();
}

void UIFriendsInvite::ActionOnWhatsAppShareTapped() {
    ShareController::InviteFriendsWhatsApp(false);
    EndInviteTutorial();
}

void UIFriendsInvite::ActionOnFacebookMessengerShareTapped() {
    ShareController::InviteFriendsFacebook(false);
    EndInviteTutorial();
}

void UIFriendsInvite::ActionOnNativeShareTapped() {
    ShareController::InviteFriendsNative(false);
    EndInviteTutorial();
}

void UIFriendsInvite::ActionOnLinkShareTapped() {
    ShareController::InviteFriendsWithCopyLink();
    EndInviteTutorial();
}

void UIFriendsInvite::ActionOnQuestionTapped() {
    OpenOfferLink(Balancing::Instance->SupportUrl);
    EndInviteTutorial();
}

}
