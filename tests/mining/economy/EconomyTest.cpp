/*
 * Checks the coin, gold, pickaxe and miner counts, the ledger that decides which back-end balances
 * are taken, and the dialogs opened by a shortage. The Economy fixture needs no running game: it
 * writes the change and shortage events of coins and gold into one list, so a test can compare
 * their values and their order together. The Shortages tests start the whole game, because they
 * look at the screen that comes up.
 */
#include "core/Balancing.h"
#include "core/server/ServerCommunicationController.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "mining/economy/Pickaxe.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class Economy : public Test {
protected:
    Economy() {
        heard = {
            Coins::OnCoinsChanged.Subscribe(
                [this](int coins, bool up) { Note(fmt::format("coins {} {}", coins, up)); }),
            Coins::OnNotEnoughCoins.Subscribe([this] { Note("short of coins"); }),
            Gold::OnGoldChanged.Subscribe(
                [this](int gold, int delta, bool up) { Note(fmt::format("gold {} {} {}", gold, delta, up)); }),
            Gold::OnNotEnoughGold.Subscribe([this] { Note("short of gold"); }),
        };
    }
    void Note(std::string event) { events.push_back(std::move(event)); }

    // Members are built from top to bottom and destroyed in reverse. The runtime is therefore
    // there before Balancing is added, and the subscriptions end before the list that their
    // callbacks write to.
    Runtime runtime;
    Balancing& balancing = Application::Root().Add<Balancing>();
    std::vector<std::string> events;
    std::vector<Subscription> heard;
};

TEST_F(Economy, AWageIsRefusedWhereAnyOtherSpendStopsAtZero) {
    balancing.StartCoinsAndroid = 7;
    Coins::AddCoins(-5);
    EXPECT_FALSE(Coins::RemoveCoins(-5, false));
    EXPECT_TRUE(Coins::HasEnoughCoins(7));
    // With true the spend is all or nothing: 10 from 7 is refused and the 7 coins stay.
    EXPECT_FALSE(Coins::RemoveCoins(10, true));
    Coins::AddCoins(0);
    // With false the same spend takes what is there: the shortage is still reported, but the call
    // succeeds and 7 coins become 0.
    EXPECT_TRUE(Coins::RemoveCoins(10, false));
    EXPECT_THAT(events, ElementsAre("short of coins", "coins 7 false", "short of coins", "coins 0 false"));
}

TEST_F(Economy, GoldIsNeverSpentInPart) {
    Gold::AddGold(5);
    Gold::AddGold(-1);
    EXPECT_FALSE(Gold::RemoveGold(6));
    EXPECT_TRUE(Gold::RemoveGold(5));
    // A balance set from the back end is reported with up as false even though gold rises from 0
    // to 120, so a listener can't read false as a loss.
    BalanceLedger::SetGoldFromServer(120, 1);
    EXPECT_THAT(events, ElementsAre("gold 5 5 true", "short of gold", "gold 0 5 false", "gold 120 120 false"));
}

TEST_F(Economy, NoCountOverflowsOrGoesNegative) {
    // The second round adds INT_MAX to a count that is already there. Plain int arithmetic would
    // overflow, so each count has to stop at the top.
    for (int i = 0; i < 2; ++i) {
        Coins::AddCoins(INT_MAX);
        Gold::AddGold(INT_MAX);
        Pickaxe::AddPickaxe(PickaxeType::Titan, INT_MAX);
    }
    EXPECT_THAT((std::array{Coins::GetCoins(), Gold::GetGold(), Pickaxe::TitanPickaxe()}), Each(INT_MAX));

    // Written past Coins, straight into the store, so that the next spend meets a value from which
    // not even 1 can be taken without overflow.
    Store::SetInt("Coins", INT_MIN);
    Coins::RemoveCoins(1, false);
    Pickaxe::RemovePickaxe(PickaxeType::Steel);
    ASSERT_EQ(Miner::GetMinerCount(), 1);
    Miner::AddMiner(INT_MAX, true);
    Miner::AddMiner(-5, false);
    Miner::FreeMiner();
    // The fallback of 99 tells a stored 0 from a key that was never written.
    for (const char* key : {"Coins", "SteelPickaxe", "Miners"}) EXPECT_EQ(Store::GetInt(key, 99), 0) << key;
    EXPECT_EQ(Miner::GetWorkingMiners(), 0);
}

// What is on its way counts while it is registered, a negative amount counts as nothing, and no balance from the
// back end becomes negative by what is left out of it.
TEST_F(Economy, ABalanceFromTheBackEndLeavesOutWhatIsOnItsWay) {
    Subscription reward = BalanceLedger::Register([] { return BalanceLedger::OnTheirWay{.coins = 30, .gold = 5}; });
    const Subscription prize =
        BalanceLedger::Register([] { return BalanceLedger::OnTheirWay{.coins = -10, .gold = INT_MAX}; });
    // Of 100 coins 30 are on their way and the -10 counts as nothing, which leaves 70. For gold, 5
    // and INT_MAX don't fit into an int together, and the balance still has to end at 0.
    BalanceLedger::SetCoinsFromServer(100, 1);
    BalanceLedger::SetGoldFromServer(INT_MAX, 1);
    // Ending the subscription also ends its share: the next 100 coins are taken in full.
    reward.reset();
    BalanceLedger::SetCoinsFromServer(100, 2);
    EXPECT_THAT(events, ElementsAre("coins 70 false", "gold 0 0 false", "coins 100 false"));
}

// Two requests on their way at the same time may be booked either way round, whatever order their replies come in:
// a balance is taken only from one that had no other beside it at any moment, and one that leaves while another is
// still on its way counts as beside it even when the first that it met has come back.
TEST_F(Economy, ABalanceIsTakenOnlyFromARequestThatWasOnItsWayAlone) {
    BalanceLedger::Leave(1);
    BalanceLedger::Leave(2);
    // Arrive tells whether the request had another beside it. Request 1 met request 2, so its
    // balance is refused, and Settle stays false while 2 is still on its way.
    EXPECT_TRUE(BalanceLedger::Arrive(1));
    EXPECT_FALSE(BalanceLedger::SetCoinsFromServer(50, 1));
    EXPECT_FALSE(BalanceLedger::Settle());
    BalanceLedger::Leave(3);
    EXPECT_TRUE(BalanceLedger::Arrive(2));
    EXPECT_FALSE(BalanceLedger::SetGoldFromServer(7, 2));
    EXPECT_FALSE(BalanceLedger::Settle());
    // Request 3 never met 1, only 2, and 2 is back by now. The overlap still sticks to 3, so its
    // gold is refused as well, although nothing else is on its way when it arrives.
    EXPECT_TRUE(BalanceLedger::IsOverlapped(3));
    EXPECT_TRUE(BalanceLedger::Arrive(3));
    EXPECT_FALSE(BalanceLedger::RaiseGoldFromServer(9, 3));
    EXPECT_TRUE(BalanceLedger::Settle());
    EXPECT_THAT(events, IsEmpty());

    // The device's own changes are real whatever is on its way.
    BalanceLedger::Leave(4);
    EXPECT_TRUE(Coins::RemoveCoins(10, false));
    // Request 4 travelled alone, so Arrive gives false and its balance of 30 replaces the coins.
    // The first event is matched only by its word, because this test doesn't fix the starting
    // coins.
    EXPECT_FALSE(BalanceLedger::Arrive(4));
    EXPECT_TRUE(BalanceLedger::SetCoinsFromServer(30, 4));
    EXPECT_TRUE(BalanceLedger::Settle());
    EXPECT_THAT(events, ElementsAre(HasSubstr("coins"), "coins 30 false"));
}

TEST_F(Economy, TheBestPickaxeIsUsedFirstAndADiamondOneLasts) {
    using enum PickaxeType;
    // Uses up one of the best pickaxe and gives its factor for the mining time, where a smaller
    // number is faster.
    const auto useBest = [] {
        const PickaxeType best = Pickaxe::GetHighestPickaxeType();
        Pickaxe::RemovePickaxe(best);
        return Pickaxe::GetPickaxeSpeedUp(best);
    };
    for (const PickaxeType type : {Steel, Titan, Diamond}) Pickaxe::AddPickaxe(type, 1);
    // Both uses find the diamond pickaxe, since removing one doesn't take it away.
    EXPECT_THAT((std::array{useBest(), useBest()}), Each(FloatNear(0.1f, 1e-6f)));
    // An amount of 0 ends the diamond pickaxe instead of adding nothing to it.
    Pickaxe::AddPickaxe(Diamond, 0);
    // Each call changes what the next one finds: titan, steel, then the standard pickaxe. The
    // braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::array{useBest(), useBest(), useBest()}), ElementsAre(0.25f, 0.5f, 1.0f));
}

TEST(RewardRecord, ParsesItsKindByName) {
    const auto parse = [](const char* text) { return Reward::Parse(Json::Parse(text)); };
    EXPECT_EQ(parse(R"({"RewardType":"GoldenTicket","RewardValue":3})").value().ToRewardString(),
              "RewardType: GoldenTicket RewardValue: 3");
    // A missing kind is read as None, while a kind whose name matches nothing gives no reward at
    // all.
    EXPECT_EQ(parse("{}").value().RewardType(), RewardType::None);
    EXPECT_FALSE(parse(R"({"RewardType":"gold"})"));
}

using Shortages = GameTest;

TEST_F(Shortages, EachOpensItsDialog) {
    StartPastTutorial();
    // Returns to the main screen first, so that the screen it reports was opened by this attempt
    // and not left over from the one before.
    const auto sendMiner = [&](bool isForFree) {
        UI::UIController::Instance->OpenScreen(GameScreen::MainScreen);
        const bool sent = Miner::UseFreeMiner(isForFree);
        return std::pair{sent, Screen()};
    };
    // A fresh request number lets the ledger take the balance. The 15 coins pay one wage of 10,
    // and the 5 left at the end show that no refused or free attempt cost anything.
    BalanceLedger::SetCoinsFromServer(15, ServerCommunicationController::NumberRequest());
    EXPECT_THAT(sendMiner(false), Pair(true, GameScreen::MainScreen));
    EXPECT_THAT(sendMiner(true), Pair(false, GameScreen::RecruitMiner));

    // With the first miner this makes 30, of whom 1 + 28 = 29 are at work. The attempt without
    // enough coins leaves the last one free, and the free attempt after it sends him.
    Miner::AddMiner(29, false);
    Miner::AddMinersWorking(28);
    EXPECT_THAT(sendMiner(false), Pair(false, GameScreen::NotEnoughCoins));
    EXPECT_THAT(sendMiner(true), Pair(true, GameScreen::AllMinersAtWork));
    EXPECT_THAT(sendMiner(true), Pair(false, GameScreen::AllMinersAtWork));
    // The same full crew leads to a different dialog once a diamond pickaxe is owned.
    Pickaxe::AddPickaxe(PickaxeType::Diamond, 1);
    EXPECT_THAT(sendMiner(true), Pair(false, GameScreen::RecruitMiner));
    EXPECT_EQ(Coins::GetCoins(), 5);
}

}
