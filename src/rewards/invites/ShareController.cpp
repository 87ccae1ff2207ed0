/*
 * Sends invites through Messenger, WhatsApp, the system's chooser or the clipboard. Each way
 * builds a link with GetInviteLink and, if that worked, raises OnFriendsInvited and returns true.
 * The three that use an intent meet in Send, which adds the message; the clipboard gets the bare
 * link.
 */
#include "rewards/invites/ShareController.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "platform/Device.h"
#include "rewards/invites/AppPackageController.h"
#include "rewards/season/SeasonChallengeController.h"

namespace Tallowfen {

bool ShareController::InviteFriendsFacebook(bool viaSeasonChallenge) {
    const auto* apps = AppPackageController::Instance;
    // Without the controller the installation is unknown, so the attempt goes ahead and
    // StartIntent decides.
    if (apps && !apps->IsFacebookMessengerInstalled) return false;
    // The Facebook share type goes to Messenger's package, not to the Facebook app's.
    return Send(FriendsShareType::Facebook, viaSeasonChallenge, AppPackageController::FacebookMessengerPackage);
}

bool ShareController::InviteFriendsWhatsApp(bool viaSeasonChallenge) {
    const auto* apps = AppPackageController::Instance;
    if (apps && !apps->IsWhatsAppInstalled) return false;
    return Send(FriendsShareType::WhatsApp, viaSeasonChallenge, AppPackageController::WhatsAppPackage);
}

bool ShareController::InviteFriendsNative(bool viaSeasonChallenge) {
    return Send(FriendsShareType::Native, viaSeasonChallenge, {});
}

bool ShareController::InviteFriendsWithCopyLink() {
    const std::string link = GetInviteLink(FriendsShareType::CopyLink);
    if (link.empty()) return false;
    Helpers::CopyStringToClipboard(link);
    OnFriendsInvited.Raise(FriendsShareType::CopyLink);
    return true;
}

std::string ShareController::GetShareMessage(bool viaSeasonChallenge) {
    // Both conditions count: a player outside the challenge gets the ordinary text even when
    // inviting from its screen.
    const bool isForRaffle = viaSeasonChallenge && Corvask::SeasonChallengeController::IsParticipatingInChallenge();
    return Localization::Get(isForRaffle ? "SeasonChallenge.InviteText" : "Facebook.ShareIntent.Message");
}

std::string ShareController::GetInviteLink(FriendsShareType shareType) {
    const std::string base = Balancing::Instance->GetShareUrlFromPool();
    // An empty link is the sign of failure that the callers test for.
    if (base.empty()) return {};
    // The channel marks how the invite was sent; Native and CopyLink share "nt/". The parts are
    // joined without separators, so a base of "x/" and the user id 42 give "x/wa/42" for WhatsApp.
    const char* channel = shareType == FriendsShareType::Facebook   ? "fb/"
                          : shareType == FriendsShareType::WhatsApp ? "wa/"
                                                                    : "nt/";
    return base + channel + GameState::Instance->UserIdFromServer;
}

// Without a package the player chooses the app.
bool ShareController::Send(FriendsShareType shareType, bool viaSeasonChallenge, const std::string& package) {
    const std::string link = GetInviteLink(shareType);
    if (link.empty()) return false;

    platform::Intent intent{.action = "android.intent.action.SEND", .mimeType = "text/plain", .package = package};
    intent.extras.Set("android.intent.extra.TEXT", GetShareMessage(viaSeasonChallenge) + " " + link);
    // Only a share without a fixed package shows a chooser, so only that one needs a title.
    if (package.empty()) intent.chooserTitle = Localization::Get("Facebook.ShareIntent.Caption");
    // The event follows a successful start, so a refused intent is not counted as an invite. It
    // does not show that the player went on to send the message.
    if (!platform::Device::Get().StartIntent(intent)) return false;
    OnFriendsInvited.Raise(shareType);
    return true;
}

}
