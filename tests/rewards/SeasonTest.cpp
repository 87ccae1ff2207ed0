/*
 * Tests the season raffle: earning tickets with gold, asking for the lottery's status, opening
 * tickets and reporting them, announcing a winner and reminding the player. The state is static in
 * the season controller, and the fixture joins the challenge first, so the tests begin as a
 * participant. Server replies are mostly handed straight to the controller's response methods,
 * while requests that go out are read back from the simulated back end. The tests with large or
 * odd data also check what reaches the screen.
 */
#include "core/Balancing.h"
#include "core/server/ServerResponseData.h"
#include "mining/economy/BalanceLedger.h"
#include "offers/OfferwallController.h"
#include "rewards/season/RaffleTicket.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "rewards/season/UIWeeklyRaffle.h"
#include "support/Memory.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;
using Season = Corvask::SeasonChallengeController;

namespace {

class Raffle : public RewardsTest {
protected:
    void SetUp() override {
        StartPastTutorial();
        Season::JoinSeasionChallenge();
        WaitForReplies();
    }

    static ServerResponseData Reply(const char* data) { return {.JsonData = Json::Parse(data)}; }
};

TEST_F(Raffle, EveryMultipleOfFiveReachedOrPassedEarnsATicketUpToTheCap) {
    // The collected gold runs 4, 7, 10, 21, 1021, which makes 0, 1, 2 and 4 tickets and then 204,
    // cut to 30. The gold balance is put back to 500 after each gain, while the collected count
    // goes on.
    for (const auto& [gain, tickets] : {std::pair(4, 0), {3, 1}, {3, 2}, {11, 4}, {1000, 30}, {5, 30}}) {
        Gold::AddGold(gain);
        EXPECT_EQ(Tickets::GetTickets(), tickets) << gain;
        BalanceLedger::SetGoldFromServer(500, ServerCommunicationController::NumberRequest());
    }
    // This is 4 + 3 + 3 + 11 + 1000. The last gain of 5 is missing, because gold stops counting
    // once the cap is reached.
    EXPECT_EQ(Season::CollectedGoldCount(), 1021);

    Open(GameScreen::SeasonChallenge);
    Wait(1);
    EXPECT_TRUE(Sees("You hold 30 tickets"));
}

TEST_F(Raffle, TheStatusIsAskedForOnlyWhenThereCanBeNews) {
    const auto asks = [&](bool forced) {
        // Clearing first makes the result speak for this one call.
        backEnd.ClearRequests();
        Season::CheckUpdateLottery(forced);
        WaitForReplies();
        return !backEnd.Requests("lottery/status").empty();
    };
    EXPECT_FALSE(asks(false)) << "within the interval";
    // An update time far in the past lets the interval run out.
    Season::SetLotteryLastUpdateDateTime(EarliestTime);
    EXPECT_TRUE(asks(false));

    Balancing::Instance->SeasonChallengeUpdateLotteryOnlyIfRequired = true;
    // The ask just above renewed the update time, so it is set back again. What holds the request
    // back now is the cool-down and not the interval.
    Season::SetLotteryLastUpdateDateTime(EarliestTime);
    EXPECT_FALSE(asks(false)) << "before the cool-down";
    Season::SetLotteryCooldownStart(ServerNow() - 1h);
    EXPECT_TRUE(asks(false));
    // The call before has just updated the status, so a forced check passes over the interval.
    EXPECT_TRUE(asks(true));
}

TEST_F(Raffle, AWinnerIsNewsOnlyOnceAndAPartialStatusKeepsTheDates) {
    // Gives the cool-down start a known value, which a 0 in the reply would overwrite if it were
    // taken as a date.
    Season::SetLotteryCooldownStart(ServerNow());
    const auto dates = [] {
        return std::vector{Season::LotteryDrawingLotsStart(), Season::LotteryCooldownStart(),
                           Season::LotteryCooldownEnd()};
    };
    const auto before = dates();
    const auto status = Reply(R"({"active": true, "winner_found": true, "winner": {"id": 7, "name": "lu"},
                                  "cooldown_start": 0, "cooldown_end": "soon"})");
    Season::UpdateLotteryResponse(status);
    EXPECT_TRUE(Season::CheckSeasonChallengeEndedScreen(false));
    // The same winner id arrives a second time and must not bring up the end screen again.
    Season::UpdateLotteryResponse(status);
    EXPECT_FALSE(Season::CheckSeasonChallengeEndedScreen(false));
    EXPECT_EQ(dates(), before);
}

TEST_F(Raffle, TicketsStayPendingUntilAReportGetsThrough) {
    // A value of 2 becomes Coin1, while a gold reward becomes Blank whatever its value. A reward
    // without a currency is judged by its value alone.
    Season::ReceiveRaffleTickets(Reply(R"({"redeem": true, "rewards": [
        {"value": 2}, {"currency": "gold", "value": 5}, {"value": 5}, {"currency": "golden_ticket"}]})"));
    std::vector<RaffleTicket::Type> types;
    for (const auto& ticket : Season::GetRaffleTicketList()) types.push_back(ticket->TicketType);
    using enum RaffleTicket::Type;
    EXPECT_THAT(types, testing::ElementsAre(Coin1, Blank, Coin5, GoldenTicket));

    // Opens one ticket, sends the report and returns the body that went out, or an empty text if
    // nothing was sent.
    const auto report = [&](int index, int status) {
        backEnd.AnswerWith("lottery", status, R"({"data": {"coins": 106, "received": {"coins": 6}}})");
        backEnd.ClearRequests();
        Season::SetRaffleTicketOpened(index);
        Season::SendOpenedTicketsToServer();
        WaitForReplies();
        const auto sent = backEnd.Requests("lottery");
        return sent.empty() ? "" : sent[0].body;
    };
    EXPECT_EQ(report(2, 502), "opened=2");
    // Ticket 2 is still pending after the 502, so it goes along with ticket 0. The indices are
    // sorted and their comma is escaped as %2C.
    EXPECT_EQ(report(0, 200), "opened=0%2C2");
    // The four tickets have indices 0 to 3, so 4 opens nothing, and the earlier ones were cleared
    // by the 200.
    EXPECT_EQ(report(4, 200), "");
    // The reply's 106 coins already include the 6 received. The device shows 100, and the 6 wait
    // as rewarded coins at the offerwall.
    EXPECT_EQ(OnDevice().coins, 100);
    EXPECT_EQ(OfferwallController::Instance->GetRewardedCoins(), 6);
}

// 150,000 tickets in a reply of 7 MB once made as many rows. Such a reply is now too large to be read at all, and shows
// nothing; 60,000 make a reply of 3 MB. A cap beyond reason must not let them all in either.
TEST_F(Raffle, AnOversizedTicketListIsCutToWhatASeasonCanHold) {
    // The number of tickets kept has a lower and an upper bound of its own: a cap of 30 still lets
    // LeastRaffleTickets in, and a cap of a million no more than MostRaffleTickets.
    for (const auto& [cap, count, kept] : {std::tuple(30, 60'000, Season::LeastRaffleTickets),
                                           {30, 150'000, std::size_t{0}},
                                           {1'000'000, 60'000, Season::MostRaffleTickets}}) {
        backEnd.OverrideConfiguration(fmt::format(R"({{"SeasonChallengeMaxTicketCap": {}}})", cap));
        Restart();
        Open(GameScreen::SeasonChallenge);
        Wait(1);
        std::vector<std::string> tickets(count, R"({"currency": "coins", "value": 1, "isOpened": false})");
        const std::string data = R"({"redeem": true, "rewards": [)" + Join(tickets, ",") + "]}";
        // Measured after the test has built its own large texts, so that they do not count against
        // the limit.
        const std::int64_t before = HeldBytes();
        Season::ReceiveRaffleTickets({.JsonData = Json::Parse(data)});
        Wait(1);
        EXPECT_EQ(Sees("0/5"), kept > 0) << count;
        EXPECT_EQ(Season::GetRaffleTicketList().size(), kept) << count;
        EXPECT_LT(HeldBytes() - before, 100 * Megabytes) << count;
    }
}

// The list once stopped at 100 whatever the cap: past that no ticket showed, and a player who had opened a larger
// season's every ticket was never told of its end.
TEST_F(Raffle, ASeasonOfMoreTicketsThanAHundredKeepsThemAllAndEndsWhenAllAreOpened) {
    constexpr int cap = 150;
    backEnd.OverrideConfiguration(fmt::format(R"({{"SeasonChallengeMaxTicketCap": {}}})", cap));
    Restart();
    Open(GameScreen::SeasonChallenge);
    Wait(1);
    // Sends 200 opened tickets against a cap of 150, so both the cut and the end of the season are
    // put to the test.
    std::vector<std::string> tickets(cap + 50, R"({"currency": "coins", "value": 1, "isOpened": true})");
    Season::ReceiveRaffleTickets(Reply((R"({"redeem": true, "rewards": [)" + Join(tickets, ",") + "]}").c_str()));
    Wait(1);
    EXPECT_EQ(Season::GetRaffleTicketList().size(), std::size_t{cap});
    EXPECT_EQ(Season::OpenedTicketCount(), cap);
    const auto& screen = *UI::UIController::Instance->panelSeasonChallenge->GetInChildren<UI::UIWeeklyRaffle>();
    EXPECT_EQ(screen.raffleTicketList->Children().size(), std::size_t{cap});

    Open(GameScreen::MainScreen);
    WaitForScreen(GameScreen::SeasonChallengeEnded, 5);
}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Names and numbers come from the back end as they stand.
TEST_F(Raffle, AWinnersNameIsDrawnOnOneLineAndATicketAsTheNumberItIs) {
    int winner = 0;
    // A line break becomes a space, and the ends are trimmed. Control and text direction
    // characters vanish, but the harmless "[1m" after an escape stays. Tags are removed and
    // entities decoded, and the first letter is raised. In the last case one accent merges into
    // the "ú" and 29 follow it, which makes the 30.
    for (const auto& [name, shown] :
         {std::pair<std::string, std::string>("nora\nsmith", "- Nora smith -"),
          {" \t lu \r\n ", "- Lu -"},
          {"\x1b[1mlu\x7f", "- [1mlu -"},
          {"\u202enora\u200f\u2066x\u2069", "- Norax -"},
          {"<b>lu</b> &amp;&#x20;nora", "- Lu & nora -"},
          {"\n\n\u200e<br>\n", ""},
          // A letter keeps 30 of its marks.
          {"lu" + Repeated("\u0301", 40'000), "- L\u00FA" + Repeated("\u0301", 29) + " -"}}) {
        // A fresh id makes a new winner of each case, as a repeated one is no news.
        const Json status = Json::Object(
            {{"active", true}, {"winner_found", true}, {"winner", Json::Object({{"id", ++winner}, {"name", name}})}});
        Season::UpdateLotteryResponse({.JsonData = status});
        ASSERT_TRUE(Season::CheckSeasonChallengeEndedScreen(true)) << name;
        Wait(0.5);
        // When nothing of the name is left, the end screen shows its text without a winner.
        if (shown.empty()) {
            EXPECT_TRUE(Sees("That's a wrap")) << name;
        } else {
            EXPECT_THAT(game->Texts(), testing::Contains(shown)) << name;
        }
    }

    Open(GameScreen::SeasonChallenge);
    Season::ReceiveRaffleTickets(Reply(R"({"redeem": true, "rewards": [{"value": -5, "isOpened": true},
        {"value": 5, "isOpened": true}, {"value": 0, "isOpened": true}]})"));
    Wait(1);
    // A plus sign is put before positive values only, so -5 must not read "+-5" and 0 stands bare.
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"-5", "+5", "0"}));
    EXPECT_FALSE(Sees("+-"));
}

TEST_F(Raffle, OnlyAParticipantWithUnopenedTicketsIsReminded) {
    Season::CreateLotteryLocalNotification();
    EXPECT_EQ(Season::DrawingLotsNotificationId(), -1);
    // Five gold earn one ticket, which gives the reminder a reason. Pausing schedules it, and
    // resuming takes it back.
    Gold::AddGold(5);
    game->Pause();
    EXPECT_NE(Season::DrawingLotsNotificationId(), -1);
    game->Resume();
    EXPECT_EQ(Season::DrawingLotsNotificationId(), -1);
}

}
