/*
 * Plays the weekly raffle: joining, earning tickets, the payout, the season's end and the start of
 * the next one, then a friend's invitation, joining on iOS and the compact layout. The first test
 * is one long story whose restarts each move the clock on, so every step builds on the tickets,
 * the balance and the date left by those before it.
 */
#include "engine/ui/Text.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "rewards/season/UIWeeklyRaffle.h"
#include "support/RewardsTest.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using Season = Corvask::SeasonChallengeController;

namespace {

constexpr auto SeasonButton = "UISeasonChallengeButton.ActionOpenSeasonChallenge";
constexpr auto Confirm = "UISeasonChallengeAnnouncer.ActionConfirm";
constexpr auto Back = "UIWeeklyRaffle.ActionBack";

class SeasonJourney : public RewardsTest {
protected:
    // Looked up afresh on each call, so that no reference to the screen is kept across a restart.
    static UI::UIWeeklyRaffle& RaffleScreen() {
        return *UI::UIController::Instance->panelSeasonChallenge->GetInChildren<UI::UIWeeklyRaffle>();
    }
    // The button must be dead until the terms are agreed to. The long test joins twice, so this
    // also shows that a new season asks for the consent again.
    void Join() {
        EXPECT_FALSE(CanTap("UIWeeklyRaffle.ActionJoinChallenge"));
        Tap("Toggle:AgreeToCop");
        Tap("UIWeeklyRaffle.ActionJoinChallenge");
        WaitForReplies();
    }
};

TEST_F(SeasonJourney, RunsFromTheAnnouncerToTheNextSeason) {
    // With a single reward configured the result of the spin is known: 152 gold, which fills the
    // tickets to 30 of 30 and appears in the balance at the end.
    backEnd.OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": "Gold", "rewardValue": 152}]})");
    StartWith({20, 0});
    Restart(7 * Day);
    Tap(Confirm);
    // A name of two letters is too short to confirm. Going back must leave the announcer usable
    // for a second try.
    Fill("Input:UserName", "no");
    EXPECT_FALSE(CanTap(Confirm));
    Tap("UISeasonChallengeAnnouncer.ActionBack");
    Tap(Confirm);
    Fill("Input:UserName", "nora");
    Tap(Confirm);
    Join();
    EXPECT_FALSE(CanTap("UIWeeklyRaffle.ActionShowTickets"));
    Tap(Back);

    Tap("UIWheelOfFortuneButton.ActionOpenWheelOfFortune");
    Tap("UIWheelOfFortune.ActionSpin");
    WaitThroughAds([] { return !Wheel().IsSpinning(); });
    Tap("UIWheelOfFortune.ActionClose");
    EXPECT_TRUE(Sees("30/30 Tickets"));

    Restart(3 * Day);
    EXPECT_TRUE(Sees("30/30 Tickets"));
    Tap(SeasonButton);
    Tap("UIWeeklyRaffle.ActionShowTickets");
    WaitForReplies();
    OpenRaffleTickets(30);
    // The status page follows the count that the report's reply brings.
    backEnd.Tamper("lottery", [](std::string body) { return Replace(body, R"("ticket":30)", R"("ticket":29)"); });
    Tap(Back);
    WaitForReplies();
    backEnd.ClearFaults();
    // The device had counted 30 itself, and the count in the reply replaces it, on the screen too.
    EXPECT_EQ(Tickets::GetTickets(), 29);
    EXPECT_EQ(RaffleScreen().textTicketCout->GetText(), "29");
    EXPECT_EQ(Season::GoldenTickets(), 5);
    Tap(Back);
    WaitForScreen(GameScreen::OfferReward);
    Tap("UIOfferReward.ActionClose");
    Wait(5);
    // The raffle pays by the corrected count, 20 + 29 = 49 coins, not by the 30 that the device
    // had.
    ExpectEverywhere({20 + 29, 152});

    Restart(Day + 3 * Hour);
    Tap(SeasonButton);
    EXPECT_TRUE(Sees("- Nora -"));
    Tap(Back);
    EXPECT_EQ(Screen(), GameScreen::SeasonChallengeEnded);
    EXPECT_TRUE(Sees("- Nora -"));

    // Read before the restart, which leads into the next season and raises the number by one.
    const int lastSeason = Season::SeasonChallengeId();
    Restart(Day);
    Tap(Confirm);
    EXPECT_EQ(Season::SeasonChallengeId(), lastSeason + 1);
    // Tickets do not carry over into the new season.
    EXPECT_EQ(Tickets::GetTickets(), 0);
    Join();
}

TEST_F(SeasonJourney, AFriendWhoJoinsIsAnnouncedOnce) {
    StartWith({20, 0});
    Tap(SeasonButton);
    Join();
    // The amount is 0: the transaction brings only the news that a friend has joined, and no
    // coins.
    backEnd.AddTransaction(backEnd.NewestPlayer(), "invite_success", 0);
    ServerCommunicationController::Instance->GetFinishedOffers();
    WaitForReplies();
    Tap(Back);
    EXPECT_TRUE(Sees("invitation: 1."));
    Tap("UIInviteSuccessful.ActionClose");
    // Closing the announcement leads straight to the main screen, so it has not come up a second
    // time.
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
}

TEST_F(SeasonJourney, JoiningOnIosTakesAnAddress) {
    options.platform = RuntimePlatform::Ios;
    StartWith({20, 0});
    Tap(SeasonButton);
    Tap("Toggle:AgreeToCop");
    // On iOS the consent alone is not enough, so Join, which taps the button right after the
    // toggle, cannot be used here.
    EXPECT_FALSE(CanTap("UIWeeklyRaffle.ActionJoinChallenge"));
    Fill("Input:Email", "nora@example.com");
    Tap("UIWeeklyRaffle.ActionJoinChallenge");
    WaitForReplies();
    EXPECT_EQ(backEnd.Requests("lotteries").at(0).body, "email=nora%40example.com");
}

TEST_F(SeasonJourney, TheCompactLayoutJoinsAndCountsDown) {
    options.settings.Set("SeasonLayout", "compact");
    StartWith({20, 0});
    Tap(SeasonButton);
    EXPECT_TRUE(Sees("until 10.01 "));
    // This layout has a button of its own and asks for no toggle first, which is why Join is not
    // used.
    Tap("UISeasonChallenge.ActionJoinChallenge");
    WaitForReplies();
    EXPECT_TRUE(Season::IsParticipatingInChallenge());
    // The parts of the countdown are separate texts. IsSupersetOf looks for them in any order and
    // allows others on the screen.
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"4", "13", "59", "Your tickets"}));
}

}
