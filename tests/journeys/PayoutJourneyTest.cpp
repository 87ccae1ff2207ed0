#include "offers/OfferwallController.h"
#include "rewards/payout/PayoutController.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;

namespace {

class PayoutJourney : public RewardsTest {
protected:
    void OpenPayouts() {
        Tap("UIMainscreen.ActionOpenPayoutScreen");
        Tap("UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped");
    }

    void Request(int position) {
        Tap(fmt::format("UIPayoutEntry.ActionStartPayoutRequest:{}", position));
        Fill("Input:Email", "nora@example.com");
        Tap("UIMailPopUp.ActionSendRequest");
    }
};

TEST_F(PayoutJourney, IsPendingAndLockedUntilItCanBeDismissed) {
    options.locale = "de-AT";
    StartWith({20, 1200});
    OpenPayouts();
    Tap("UIPayoutEntry.ActionStartPayoutRequest:0");
    Fill("Input:Email", "nora@");
    EXPECT_FALSE(CanTap("UIMailPopUp.ActionSendRequest"));
    Tap("UIMailPopUp.ActionClose");

    Request(0);
    Tap("UIPayoutFeedback.ActionClose");
    EXPECT_EQ(backEnd.Requests("payouts").at(0).body, "email=nora%40example.com&type=Amazon&value=5&country_code=AT");
    EXPECT_TRUE(Sees("5€"));
    // A game killed just after the request keeps it pending, as it keeps the gold it took.
    KillAndRestart();
    EXPECT_TRUE(PayoutController::Instance->GetPendingPayout({PayoutType::Amazon, 5}));
    ExpectEverywhere({20, 700});

    OpenPayouts();
    Tap("UIPayoutSafeOffer.ActionRejectGoldSafeOffer");
    EXPECT_TRUE(Sees("Wird geprüft"));
    EXPECT_FALSE(CanTap("UIPayoutEntry.ActionStartPayoutRequest:0"));

    Restart(5 * Day);
    Open(GameScreen::MainScreen);
    OpenPayouts();
    Tap("UIPayoutSafeOffer.ActionRejectGoldSafeOffer");
    Tap("UIPayoutEntry.ActionDismissPendingPayoutOverlay:0");
    EXPECT_TRUE(CanTap("UIPayoutEntry.ActionStartPayoutRequest:0"));
    KillAndRestart();
    EXPECT_FALSE(PayoutController::Instance->GetPendingPayout({PayoutType::Amazon, 5}));
}

TEST_F(PayoutJourney, ARefusalTakesNoGold) {
    StartWith({20, 1200});
    backEnd.SetNumber(backEnd.NewestPlayer(), "safe.active", 1);
    OpenPayouts();
    Request(0);
    WaitUntil([&] { return Sees("turned down"); });
    EXPECT_FALSE(PayoutController::Instance->GetPendingPayout({PayoutType::Amazon, 5}));
    ExpectEverywhere({20, 1200});
}

TEST_F(PayoutJourney, ALateReplyAppliesToTheOptionThatWasSent) {
    StartWith({20, 1200});
    OpenPayouts();
    backEnd.HoldBack("payouts");
    Request(0);
    Tap("UIPayoutEntry.ActionStartPayoutRequest:1");
    backEnd.ClearFaults();
    WaitForReplies();
    EXPECT_TRUE(PayoutController::Instance->GetPendingPayout({PayoutType::Amazon, 5}));
    EXPECT_FALSE(PayoutController::Instance->GetPendingPayout({PayoutType::PayPal, 10}));
}

TEST_F(PayoutJourney, TheSafeGoesFromItsOfferToBeingEmptied) {
    StartWith({20, 600});
    OpenPayouts();
    Tap("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer");
    WaitForScreen(GameScreen::SafeActivated);
    EXPECT_EQ(PayoutController::Instance->GoldSafeUsages(), 1);
    Wait(3.5);
    Tap("UISafeActivated.ActionClose");
    ExpectEverywhere({20, 650});

    backEnd.SetBalances(backEnd.NewestPlayer(), {20, 1010});
    Restart();
    OpenPayouts();
    EXPECT_TRUE(Sees("Your safe"));
    EXPECT_FALSE(Sees("Amazon"));
    Request(0);
    Tap("UIPayoutFeedback.ActionClose");
    EXPECT_FALSE(Sees("Your safe"));
    EXPECT_TRUE(Sees("Amazon"));
    ExpectEverywhere({20, 10});
    EXPECT_FALSE(PayoutController::Instance->IsSafeActive());
}

// The back end books the safe's gold when it activates the safe, and its reply gives the balance with that gold. The
// device adds the gold as the animation shows it, so every balance that lands before, the reply's own included, must
// leave it out. Counted twice, 900 gold would read 1000 and offer a payout that the back end has no gold for.
NAMED_ENUM(Meanwhile, Nothing, CurrencyStanding, EmptyOfferList);

class SafeGoldJourney : public PayoutJourney, public testing::WithParamInterface<Meanwhile> {};

TEST_P(SafeGoldJourney, CountsOnceWhateverBalanceLandsDuringTheAnimation) {
    StartWith({20, 900});
    OpenPayouts();
    Tap("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer");
    WaitForScreen(GameScreen::SafeActivated);
    if (GetParam() == Meanwhile::CurrencyStanding) ServerCommunicationController::Instance->GetCurrencyStanding();
    if (GetParam() == Meanwhile::EmptyOfferList) OfferwallController::Instance->CheckFinishedOffers();
    WaitForReplies();
    ASSERT_FALSE(CanTap("UISafeActivated.ActionClose")) << "the animation is over already";
    EXPECT_EQ(OnDevice().gold, 900) << "while the gold is shown";

    Wait(3.5);
    EXPECT_EQ(OnDevice().gold, 950);
    Tap("UISafeActivated.ActionClose");
    OpenPayouts();
    EXPECT_FALSE(CanTap("UIPayoutEntry.ActionStartPayoutRequest:0"));
    ExpectEverywhere({20, 950});
}

INSTANTIATE_TEST_SUITE_P(Balances, SafeGoldJourney,
                         testing::Values(Meanwhile::Nothing, Meanwhile::CurrencyStanding, Meanwhile::EmptyOfferList),
                         [](const auto& meanwhile) { return NameOf(meanwhile.param); });

// The standing, asked for after the safe, overtakes its reply and already holds the safe's gold. Neither balance tells
// the order of booking, and the gold that the animation adds must still count once by the standing asked after both.
TEST_F(PayoutJourney, SafeGoldCountsOnceWhenALaterBalanceOvertakesTheSafesReply) {
    StartWith({20, 900});
    OpenPayouts();
    backEnd.HoldReply("safe/gold");
    Tap("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer");
    WaitUntil([&] { return !backEnd.Requests("safe/gold").empty(); });
    // The standing went out beside the safe's request, which it may hold or not: it sets nothing.
    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitUntil([&] { return ServerCommunicationController::RequestsUnderway(RequestType::CurrencySync) == 0; });
    EXPECT_EQ(OnDevice().gold, 900);
    backEnd.ClearFaults();
    WaitForScreen(GameScreen::SafeActivated);
    Wait(3.5);
    Tap("UISafeActivated.ActionClose");
    ExpectEverywhere({20, 950});
}

// A push can take the player off the safe's screen before its gold lands. The device then no longer waits to add it.
TEST_F(PayoutJourney, SafeGoldCutOffByAPushComesWithTheNextBalance) {
    StartWith({20, 600});
    OpenPayouts();
    Tap("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer");
    WaitForScreen(GameScreen::SafeActivated);
    game->Push(Json::Object({{"OpenGameScreen", "Shop"}}));
    WaitForScreen(GameScreen::Shop);
    Wait(3.5);
    EXPECT_EQ(OnDevice().gold, 600);

    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    EXPECT_EQ(OnDevice().gold, 650);
}

}
