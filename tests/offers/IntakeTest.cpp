/*
 * Feeds lists of finished offers to the intake and checks what becomes of each transaction.
 * CheckFinishedOffers only sends the request, so a test has to wait for the reply before it looks.
 * Coins then gather per type as a pending reward and reach the balance when the player collects
 * them, while some types act at once by granting a miner or setting a flag. Several tests kill the
 * game in between to see what was stored.
 */
#include "core/GameState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "mining/economy/Miner.h"
#include "offers/feedback/UIOfferReward.h"
#include "offers/videowall/VideoWallController.h"
#include "support/OffersTest.h"
#include "support/ProcessorTime.h"

using namespace Tallowfen;

namespace {

using IntakeTest = OffersTest;

TEST_F(IntakeTest, ADamagedListLosesNoValidTransaction) {
    StartPastTutorial();
    // The transactions are pasted in as raw text, so that a test can also send something that is
    // no array.
    const auto fetch = [this](const std::string& transactions) {
        backEnd.AnswerWith("offer/list", 200, R"({"data": {"user": [], "transactions": )" + transactions + "}}");
        Intake().CheckFinishedOffers();
        WaitForReplies();
    };
    // Only three entries count: "a" with 5, "d" with 7.9 cut to 7, and "e" with 1, which makes 13.
    // The second "a" repeats an id, and the others lack an id or a type or have one of the wrong
    // kind, or give the amount as text.
    fetch(R"([7, null, "text", [], {},
               {"transactionId": "a", "amount": 5, "type": "tapjoy"},
               {"transactionId": "a", "amount": 50, "type": "tapjoy"},
               {"amount": 100, "type": "tapjoy"},
               {"transactionId": "b", "amount": 100},
               {"transactionId": 3, "amount": 100, "type": {}},
               {"transactionId": "c", "amount": "100", "type": "fyber"},
               {"transactionId": "d", "amount": 7.9, "type": "WeeklyRaffle", "offerId": []},
               {"transactionId": "e", "amount": 1, "amount": 1, "type": "tapjoy"}])");
    // The id was already seen in the first reply, so these 7 coins are not added again.
    fetch(R"([{"transactionId": "d", "amount": 7, "type": "WeeklyRaffle"}])");
    fetch(R"({"transactionId": "f", "amount": 100, "type": "tapjoy"})");

    EXPECT_EQ(Intake().GetRewardedCoins(), 13);
    EXPECT_EQ(Intake().GetRewards(), "Tapjoy offer : +6\nWeekly raffle : +7\n");
    // An unknown type is logged, but its coins count all the same.
    EXPECT_TRUE(Logged("Unknown finished offer type 'WeeklyRaffle'"));
}

TEST_F(IntakeTest, ADebtIsTakenFromThePendingRewardAndThenFromTheCoins) {
    StartPastTutorial();
    Receive("fyber", 20);
    // The debt of 25 first uses up the 20 pending coins, and the remaining 5 come out of the
    // balance.
    Receive("custom", -25);
    EXPECT_EQ(Coins(), StartCoins - 5);
    EXPECT_EQ(Intake().GetRewardedCoins(), 0);
    EXPECT_EQ(Store::GetString("PendingRewards"), "[]");

    // The smallest int has no positive counterpart, so a debt of this size can't simply be
    // negated. The coins stop at 0 and the shortage is shown.
    Receive("custom", std::numeric_limits<int>::min());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Screen(), GameScreen::NotEnoughCoins);
}

TEST_F(IntakeTest, ACrashNeitherLosesThePendingRewardNorPaysItAgain) {
    StartPastTutorial();
    backEnd.AddTransaction(backEnd.NewestPlayer(), "fyber", 35);
    backEnd.AddTransaction(backEnd.NewestPlayer(), "tapjoy", -5);
    Intake().CheckFinishedOffers();
    WaitForReplies();
    // The video's 9 coins don't join the pending reward, which stays at 35 - 5 = 30.
    Receive("fyber_video", 9);
    EXPECT_EQ(Coins(), StartCoins);
    KillAndRestart();
    EXPECT_EQ(Coins(), StartCoins);
    EXPECT_EQ(Intake().GetRewardedCoins(), 30);

    Tap(Collect);
    EXPECT_EQ(Coins(), StartCoins + 30);
    // Killed right after collecting: if the payment were stored without emptying the pending
    // reward, the 30 coins would be there to collect again.
    KillAndRestart();
    EXPECT_EQ(Intake().GetRewardedCoins(), 0);
}

// A transaction of no coins can still grant a miner, a boost or a video, so its id counts as much as any other's.
TEST_F(IntakeTest, ATransactionListedManyTimesTakesEffectOnceInARun) {
    StartPastTutorial();
    WaitForReplies();
    // An amount of 0 leaves no trace in the reward, so the analytics events are counted to see how
    // often a transaction took effect.
    const auto applied = [this](const std::string& type) {
        return std::ranges::count_if(Calls("Analytics", "LogEvent"), [&](const Json& event) {
            return event.String("name") == "FinishedOffer" && event["properties"].String("Type") == type;
        });
    };
    // Lists the same transaction three times in one reply. Each type goes through this twice, so
    // six listings must give a single event.
    const auto listThreeTimes = [this](const std::string& type) {
        const std::string once = fmt::format(R"({{"transactionId": "{}-0", "amount": 0, "type": "{}"}})", type, type);
        backEnd.AnswerWith("offer/list", 200, fmt::format(R"({{"data": {{"transactions": [{0}, {0}, {0}]}}}})", once));
        Intake().CheckFinishedOffers();
        WaitForReplies();
    };
    for (const std::string type : {"fyber_miner", "fyber_boost", "fyber_video_usage", "fyber_video_wall"}) {
        listThreeTimes(type);
        listThreeTimes(type);
        EXPECT_EQ(applied(type), 1) << type;
    }
    EXPECT_EQ(Miner::GetMinerCount(), 2);
    EXPECT_EQ(backEnd.Requests("actions").size(), 1u);
    EXPECT_EQ(Intake().GetRewardedCoins(), 0);
    EXPECT_EQ(Intake().GetRewards(), "");

    // The ids are remembered for one run only. After the restart the same transaction grants one
    // more miner, so 2 become 3.
    KillAndRestart();
    listThreeTimes("fyber_miner");
    EXPECT_EQ(Miner::GetMinerCount(), 3);
}

TEST_F(IntakeTest, TheFirstStoredEntryOfATypeCounts) {
    // Only the first entry counts. The second has the same type, the third an empty one, the
    // fourth is no object, and a plain video brings no coins.
    StartPastTutorial(Json::Object({{"PendingRewards", R"([{"Type":"tapjoy","Value":5}, {"Type":"tapjoy","Value":7},
        {"Type":"","Value":3}, 4, {"Type":"fyber_video","Value":9}])"}}));
    EXPECT_EQ(Intake().GetRewardedCoins(), 5);
}

TEST_F(IntakeTest, APlainVideoTakesTheTypeOfTheLastVideoOnce) {
    StartPastTutorial();
    Ads().SetLastVideoUsage(VideoAdSource::RecruitNewMiner);
    Receive("fyber_video", 3);
    // The first video used up the remembered purpose, so this one grants no second miner.
    Receive("fyber_video", 3);
    Ads().SetLastVideoUsage(VideoAdSource::GambleGame);
    Receive("fyber_video", 3);

    EXPECT_EQ(Miner::GetMinerCount(), 2);
    EXPECT_EQ(Ads().LastVideoUsage(), VideoAdSource::None);
    EXPECT_EQ(Intake().GetRewardedCoins(), 0);
    EXPECT_EQ(Intake().GetRewards(), "");
}

TEST_F(IntakeTest, TransactionsMadeInOneFrameAllCount) {
    StartPastTutorial();
    // An id made from the time alone would repeat within a frame, and repeated ids count once, so
    // fewer than 500 coins would show that ids collide.
    for (int prize = 0; prize < 500; ++prize) Receive("quiz", 1);
    EXPECT_EQ(Intake().GetRewardedCoins(), 500);
}

TEST_F(IntakeTest, ARatingIsShownAtOnceAndSetsItsFlag) {
    StartPastTutorial();
    Receive("app_rating", 50);
    WaitForScreen(GameScreen::OfferReward, 2);
    EXPECT_TRUE(GameState::Instance->RateAppRewardReceived);
    EXPECT_TRUE(Sees("Your rating : +50"));
    Wait(0.1);
    KillAndRestart();
    EXPECT_TRUE(GameState::Instance->RateAppRewardReceived);
}

// 50,000 types in one list once froze the game for seconds, each searching the types before it, and made the reward
// screen a strip too thin to find its button.
TEST_F(IntakeTest, AListOfCountlessTypesIsTakenInAtOnceAndSummedUpInOneLine) {
    StartPastTutorial();
    // Replies still open from the start are taken in first, so that their work doesn't fall into
    // the measured time.
    WaitForReplies();
    constexpr int kinds = 50'000;
    std::vector<std::string> items;
    // These come first in the list, so they are the ones that get lines of their own on the reward
    // screen.
    for (const char* known : {"tapjoy", "kazoo", "adscend", "miyuki", "instal"})
        items.push_back(fmt::format(R"({{"transactionId": "{0}", "amount": 2, "type": "{0}"}})", known));
    for (int kind = 0; kind < kinds; ++kind)
        items.push_back(
            fmt::format(R"({{"transactionId": "t{0}", "amount": {1}, "type": "kind{0}"}})", kind, kind % 3));
    backEnd.AnswerWith("offer/list", 200, R"({"data": {"transactions": [)" + Join(items, ",") + "]}}");
    // The processor's time counts the work done, not the time spent waiting for a turn on a busy machine. Under the
    // sanitizers this is about eight seconds, and was more than a minute with the search.
    const auto start = ProcessProcessorTime();
    Intake().CheckFinishedOffers();
    WaitForReplies();
    EXPECT_LT(ProcessProcessorTime() - start, std::chrono::seconds(30));

    // kind % 3 brings 0, 1 or 2 coins; the types of no coins take no line.
    constexpr int restCoins = kinds / 3 * 3 + 1;
    // Of 50,000 kinds, 16,666 full triples bring 0 + 1 + 2 coins each, which is 49,998. The last
    // two kinds bring 0 and 1, so the rest is 49,999 and the whole 50,009.
    EXPECT_EQ(Intake().GetRewardedCoins(), 5 * 2 + restCoins);
    WaitForScreen(GameScreen::OfferReward);
    // Two kinds of each triple bring coins, and one of the two left over: 16,666 * 2 + 1 = 33,333
    // types share the last line.
    EXPECT_TRUE(Sees(fmt::format("Instal offer : +2\n{} more : +{}", kinds / 3 * 2 + 1, restCoins)));
    Wait(1);
    // A finger can reach it, at its size.
    const Rect button = Canvas::Instance->Bounds(Ui().panelOfferReward->GetInChildren<Button>()->GetNode());
    EXPECT_GT(button.Size().y, 44);
    Tap(Collect);
    EXPECT_EQ(Coins(), StartCoins + 5 * 2 + restCoins);
}

TEST_F(IntakeTest, AsManyLinesAsFitNameTheirTypesAndOneMoreSumsTheRest) {
    StartPastTutorial();
    for (const char* type : {"tapjoy", "kazoo", "custom", "adscend"}) Receive(type, 3);
    // This brings "custom" to 0, and a type without coins takes no line. The three others fit the
    // limit exactly, so nothing has to be summed up.
    Receive("custom", -3);
    EXPECT_EQ(Intake().GetRewards(3), "Tapjoy offer : +3\nKazoolink offer : +3\nAdscend offer : +3\n");
    // A fourth type with coins is one too many for three lines. Two keep their names, and the last
    // line adds up the others: 3 + 4 = 7.
    Receive("miyuki", 4);
    EXPECT_EQ(Intake().GetRewards(3), "Tapjoy offer : +3\nKazoolink offer : +3\n2 more : +7\n");
}

TEST_F(IntakeTest, EachRewardKeepsToOneLineAlsoWithNineDigits) {
    options.locale = "de-DE";
    StartPastTutorial();
    // Seven times 123,456,789 is 864,197,523, which still fits into an int, so the lines show full
    // amounts.
    for (const char* type : {"fyber_video_install", "super_rewards", "ironsource", "kazoo", "invite", "tapjoy", "quiz"})
        Receive(type, 123'456'789);
    WaitForScreen(GameScreen::OfferReward);
    Wait(1);
    const auto& screen = *Ui().panelOfferReward->Get<UI::UIOfferReward>();
    const Text& list = *screen.rewardListText;
    // Lays the text out again at the list's own width. A reward that wrapped would give more lines
    // than the text has line breaks plus one.
    const TextLayout layout(list.GetText(), list.style, {list.GetNode().Size().x, 0}, list.readsTags);
    EXPECT_EQ(layout.lines.size(), std::ranges::count(list.GetText(), '\n') + 1) << list.GetText();
    EXPECT_FALSE(layout.cutShort);
    EXPECT_TRUE(Sees("App aus einem Video : +123456789"));
}

TEST_F(IntakeTest, EveryTypeThatTheDeviceCanPayHasAText) {
    Launch();
    // Goes through the whole enum, so a type added without a text fails here and is named.
    for (const Type type : EnumValues<Type>())
        EXPECT_TRUE(Localization::Find(PreOfferwallController::GetPreOfferwallTaskPayoutType(type))) << NameOf(type);
}

TEST_F(IntakeTest, HappyHoursShowOnTheirRowsUntilTheirEnd) {
    ListOnly(R"("Kazoolink", "Miyuki")");
    backEnd.OverrideConfiguration(fmt::format(
        R"({{"HappyHoursStart": {}, "HappyHoursEnd": {}, "HappyHourOffers": ["Miyuki"]}})", StartTime, StartTime + 30));
    StartPastTutorial();
    OpenTaskList();
    EXPECT_TRUE(Row(Type::Miyuki)->happyHoursBanner->IsShown());
    EXPECT_FALSE(Row(Type::Kazoolink)->happyHoursBanner->IsShown());

    // The window is 30 seconds long and its end no longer belongs to it. The time left then reads
    // zero and doesn't turn negative.
    Wait(30);
    EXPECT_FALSE(Intake().IsHappyHoursActive());
    EXPECT_EQ(Intake().GetTimeLeftInHappyHours(), TimeSpan{});
}

}
