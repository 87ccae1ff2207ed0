/*
 * Feeds attribution results, balance changes and payouts into a running game and checks what
 * follows from them: the stored network group, invite requests to the back end, attribution
 * milestones and push tags. The invite tests share one helper that delivers an attribution and
 * lets its requests finish. Several checks depend on what earlier steps left in the store or in
 * the call record, so the order within a test matters.
 */
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AdjustIoController.h"
#include "integrations/IntegrationTest.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "offers/OfferwallController.h"
#include "rewards/payout/PayoutController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class InstallAttribution : public IntegrationTest {
protected:
    void Attribute(const std::string& network, const std::string& clickLabel = "") {
        game->Attribute(Json::Object({{"network", network}, {"clickLabel", clickLabel}}));
        // The pause comes before the wait for replies, so that a request sent a moment after the
        // attribution is awaited too.
        Wait(0.1);
        WaitForReplies();
    }
};
ON_BOTH_PLATFORMS(InstallAttribution);

TEST_P(InstallAttribution, TheFirstNetworkThatNamesAGroupDecidesIt) {
    StartPastTutorial();
    // Names can hold several keywords, and the first rule that applies wins. "Lovoo Install
    // Facebook" is lovoo although it also names Facebook, and "Organic Google" is organic, not
    // adwords. "Install Share Native" and "Share Google" give an empty group, which differs from
    // "unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"", "unknown"},
        {"Lovoo NonIncentive", "lovoo_nonIncentive"},
        {"Lovoo Install Facebook", "lovoo"},
        {"Facebook Installs", "install_facebook"},
        {"Instagram Install Share", "install_instagram"},
        {"Install Share Native", ""},
        {"Organic Google", "organic"},
        {"Google Ads", "adwords"},
        {"share whatsapp", "unknown"},
        {"Share Facebook", "share_facebook"},
        {"Share Google", ""},
        {"Native Share", "share_native"},
    };
    for (const auto& [network, group] : cases) {
        // A stored group is kept when another attribution arrives, so each case has to start
        // without one.
        Store::DeleteKey("CurrentNetworkGroup");
        Attribute(network, "unknown");
        EXPECT_EQ(Store::GetString("CurrentNetworkGroup"), group) << network;
    }
    // The last case left share_native in the store. After a restart "Organic" must not replace it,
    // and the Lovoo mark set by the earlier cases is still there although the group has changed
    // since. The click label "unknown" must not have caused an invite in any case.
    Restart();
    Attribute("Organic");
    EXPECT_EQ(AdjustIoController::Instance->CurrentNetwork, "share_native");
    EXPECT_TRUE(AdjustIoController::Instance->IsPlayerLovooUser);
    EXPECT_EQ(Tag("InstallFrom").back(), "share_native");
    EXPECT_THAT(backEnd.Requests("invites"), IsEmpty());
}

TEST_P(InstallAttribution, AShareAcceptsTheInviteAndTheInviterIsRewarded) {
    StartPastTutorial();
    const std::string inviter = GameState::Instance->UserIdFromServer;
    // Points the next launch at an empty folder, which makes it a second phone, and keeps the old
    // folder for the return to the inviter. Both phones talk to the same back end.
    const auto invitersPhone = std::exchange(options.dataFolder, folder.path / "friend");

    Launch();
    WaitUntilStarted();
    Attribute("Share WhatsApp", inviter);
    EXPECT_EQ(backEnd.Requests("/invites/" + inviter).at(0).body, "type=share_whatsapp");
    EXPECT_TRUE(HasUserProperty("IsInvitedUser", "share_whatsapp"));

    options.dataFolder = invitersPhone;
    Launch();
    WaitUntilStarted();
    EXPECT_EQ(OfferwallController::Instance->GetRewardedCoins(), 100);
    EXPECT_THAT(Milestones(), Contains("FinishedInvite"));
}

TEST_P(InstallAttribution, AHostileClickLabelReachesNoOtherRoute) {
    StartPastTutorial();
    const int player = backEnd.NewestPlayer();
    backEnd.ClearRequests();
    // Six labels go in and five requests come out, so one label sends nothing. The pattern must
    // match the whole target and allows no slash, question mark or line break after the prefix;
    // such characters can appear there only percent-encoded.
    for (const char* label : {"..", "../users", "1/../../users", "1?x=", "%2e%2e/users", "1\r\nHost: x"}) {
        Attribute("Share Native", label);
    }
    const auto requests = backEnd.Requests();
    EXPECT_THAT(requests, SizeIs(5));
    EXPECT_THAT(requests, Each(Field(&sandbox::ReceivedRequest::target, MatchesRegex("/invites/[0-9A-Za-z.%]+"))));
    EXPECT_EQ(backEnd.NewestPlayer(), player);
    EXPECT_FALSE(Logged("[200] [ShareInvite]"));
}

TEST_P(InstallAttribution, MilestonesAndTagsFollowTheBalances) {
    StartPastTutorial();
    // The start may already have reported milestones, so the comparison below begins after them.
    const std::size_t earlier = Milestones().size();
    BalanceLedger::SetGoldFromServer(60, ServerCommunicationController::NumberRequest());
    // 60 from the server and 60 added make 120, which lies in the tag's range 100-199 and passes
    // every gold milestone up to Gold100. For coins, 99 and 1 make exactly 100, so reaching a
    // threshold is enough.
    Gold::AddGold(60);
    EXPECT_EQ(Tag("GoldReached").back(), "100-199");
    BalanceLedger::SetCoinsFromServer(99, ServerCommunicationController::NumberRequest());
    Coins::AddCoins(1);
    Miner::AddMiner(4, true);
    // Both payouts are reported as PayoutRequested, but just the first, with the flag false,
    // counts as a milestone: Payout10 is expected and nothing for 20.
    PayoutController::OnPayoutSend.Raise({PayoutType::PayPal, 10}, false);
    PayoutController::OnPayoutSend.Raise({PayoutType::PayPal, 20}, true);

    const auto all = Milestones();
    EXPECT_THAT(
        std::vector(all.begin() + earlier, all.end()),
        ElementsAre("Gold5", "Gold10", "Gold50", "Gold75", "Gold100", "Coins50", "Coins100", "Miners5", "Payout10"));
    EXPECT_THAT(Args("Attribution", "TrackEvent", "token"), Each(SizeIs(6)));
    EXPECT_THAT(Events(), Contains("PayoutRequested").Times(2));
    EXPECT_THAT(Tag("CoinsButNoWorkingMiners"), Contains("NoWorkingMiners"));

    // Brings the gold to exactly 10 below the minimum, whatever the balance was: with 120 gold and
    // a minimum of 500, for instance, it adds 370 to reach 490. The 10 added later then land on
    // the minimum itself.
    Gold::AddGold(PayoutController::Instance->MinPayValue() - 10 - Gold::GetGold());
    EXPECT_THAT(Tag("PayoutAlmostReached"), ElementsAre("MinimumPayOutMinus10"));
    EXPECT_THAT(Tag("PayoutReached"), IsEmpty());
    Gold::AddGold(10);
    EXPECT_THAT(Tag("PayoutReached"), ElementsAre("MinimumPayOut"));

    // Starts the count afresh, so that the three miners put to work next are what brings the tag,
    // and bring it once.
    AdjustIoController::Instance->WorkingMinerAfterLastVideoBoost = 0;
    for (int i = 0; i < 3; ++i) Miner::UseFreeMiner(true);
    EXPECT_THAT(Tag("ManyWorkingMinersButNoBoost"), ElementsAre("NoBoost"));
    EXPECT_THAT(Args("Push", "DeleteTag", "key"), IsSupersetOf({"PayoutAlmostReached", "CoinsButNoWorkingMiners"}));
}

}
