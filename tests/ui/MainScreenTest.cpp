/*
 * Checks what the main screen shows for given gold, configuration, time and stored sound choice.
 * The configuration is overridden before the start or restart that is to pick it up, while gold is
 * set in the running game.
 */
#include "core/GameState.h"
#include "mining/economy/BalanceLedger.h"
#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

using MainScreenTest = MiningTest;

TEST_F(MainScreenTest, TheGoldBarAimsAtTheNextMultipleOfTheSmallestPayout) {
    backEnd.OverrideConfiguration(
        R"({"Payouts": [{"LanguageCode": "en-US", "RegionCode": "US", "MinPayValue": 1000}]})");
    StartPastTutorial();
    // An exact multiple aims at the one after it, so 2000 leads to 3000. The last case holds the
    // largest 32-bit int, whose next multiple no longer fits in that type.
    for (auto [gold, text] : {std::pair{0, "0 / 1000"},
                              {2000, "2000 / 3000"},
                              {2500, "2500 / 3000"},
                              {2147483647, "2147483647 / 2147484000"}}) {
        BalanceLedger::SetGoldFromServer(gold, ServerCommunicationController::NumberRequest());
        EXPECT_TRUE(Sees(text)) << text;
    }

    // A smallest payout of 0 has no multiples to aim at and must not be divided by; the bar still
    // has to appear.
    backEnd.OverrideConfiguration(R"({"Payouts": [{"LanguageCode": "en-US", "RegionCode": "US", "MinPayValue": 0}]})");
    Restart();
    EXPECT_TRUE(Sees("0 / "));
}

TEST_F(MainScreenTest, WithoutPayoutsTheirButtonAndBarAreGone) {
    backEnd.OverrideConfiguration(R"({"ValidateOffers": {"x": 1, "y": 1}})");
    StartPastTutorial();
    EXPECT_FALSE(CanTap("UIMainscreen.ActionOpenPayoutScreen"));
    EXPECT_FALSE(Sees("0 / "));
}

TEST_F(MainScreenTest, TheSaleBannerAndTheHappyHoursGoWithTheirLastSecond) {
    backEnd.OverrideConfiguration(fmt::format(
        R"({{"SaleStartTimeStamp": {0}, "SaleEndTimeStamp": {1}, "HappyHoursStart": {0}, "HappyHoursEnd": {1}}})",
        StartTime - 60, StartTime + 30));
    StartPastTutorial();
    EXPECT_TRUE(CanTap("UIMainscreen.ActionOpenShop:Sale"));
    EXPECT_TRUE(Sees("Happy hour +50%"));
    // The sale ends 30 seconds after the simulated start, so this wait passes the end however
    // little time the start took.
    Wait(31);
    EXPECT_FALSE(CanTap("UIMainscreen.ActionOpenShop:Sale"));
    EXPECT_FALSE(Sees("Happy hour"));
}

TEST_F(MainScreenTest, MutingIsRemembered) {
    StartPastTutorial();
    Tap("UIMainscreen.ActionOnSoundOnTapped");
    Restart();
    EXPECT_FALSE(CanTap("UIMainscreen.ActionOnSoundOnTapped"));
    Tap("UIMainscreen.ActionOnSoundOffTapped");
    EXPECT_FALSE(*GameState::IsSoundMutedByUser);
}

}
