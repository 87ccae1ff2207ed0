/*
 * Tests sharing an invitation by clipboard, by link and through WhatsApp. Taps on the invite
 * screen or direct calls to ShareController lead to the simulated device, whose clipboard and
 * recorded intents are then read back.
 */
#include "core/Balancing.h"
#include "platform/Device.h"
#include "rewards/invites/AppPackageController.h"
#include "rewards/invites/ShareController.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;

namespace {

using Invites = RewardsTest;

TEST_F(Invites, AShareCopiesItsTextAndSaysSo) {
    StartPastTutorial();
    const std::string link = backEnd.BaseUrl() + "share/nt/1";
    Open(GameScreen::FriendsInvite);
    Tap("UIFriendsInvite.ActionOnNativeShareTapped");
    EXPECT_EQ(platform::Device::Get().Clipboard(), "Come and dig for gold with me in Tallowfen! " + link);
    EXPECT_TRUE(Sees("copied to the clipboard"));
    // The clipboard still holds the full text from the first share, so finding the bare link
    // proves that this tap replaced it.
    Tap("UIFriendsInvite.ActionOnLinkShareTapped");
    EXPECT_EQ(platform::Device::Get().Clipboard(), link);
}

TEST_F(Invites, AShareNeedsItsAppAndAnAddress) {
    StartPastTutorial();
    EXPECT_FALSE(ShareController::InviteFriendsWhatsApp(false));
    AppPackageController::Instance->IsWhatsAppInstalled = true;
    ShareController::InviteFriendsWhatsApp(false);
    EXPECT_THAT(Calls("Device", "StartIntent").at(0).Print(), testing::HasSubstr("share/wa/1"));

    // Without a share address there is no link to build, so both ways refuse.
    Balancing::Instance->ShareServerUrlPool.clear();
    EXPECT_FALSE(ShareController::InviteFriendsNative(false));
    EXPECT_FALSE(ShareController::InviteFriendsWithCopyLink());
}

}
