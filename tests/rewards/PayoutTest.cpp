/*
 * Tests the payout screen and its controller: which payout row fits a locale, which options are
 * listed, how replies are judged, how pending payouts are stored and when the gold safe is
 * offered. The payout table comes from the configuration, so a test that needs its own table
 * overrides it before the game starts. The remaining tests call the controller directly and look
 * at the balance, the store or the screen.
 */
#include "core/Balancing.h"
#include "core/server/ServerResponseData.h"
#include "mining/economy/BalanceLedger.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/payout/UIPayout.h"
#include "support/Memory.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;

namespace {

using Payouts = RewardsTest;

TEST_F(Payouts, ARowIsFoundByLocaleThenRegionThenLanguage) {
    StartPastTutorial();
    // Case does not matter, and "de-AT" reaches the DE row by its language. "fr-DE" ends at the US
    // row although a DE row exists, and the log then names the language part, 'fr'.
    const std::pair<const char*, const char*> cases[] = {
        {"DE-de", "DE"}, {"de-AT", "DE"}, {"de", "DE"}, {"US", "US"}, {"fr-DE", "US"}};
    for (const auto& [code, region] : cases)
        EXPECT_EQ(PayoutController::Instance->GetPayoutListForRegion(code).RegionCode, region) << code;
    EXPECT_TRUE(Logged("No Payout defined for LanguageCode 'fr'"));
}

TEST_F(Payouts, WhatCannotBeOfferedIsNotShown) {
    for (const char* table : {"[]", R"([{"GoldToCash": 0, "PayoutDatas": [{"Type": 3, "Value": 5}]}])",
                              R"([{"PayoutDatas": [{"Type": 77, "Value": 5}, {"Type": 3, "Value": -5}]}])"}) {
        SCOPED_TRACE(table);
        backEnd.OverrideConfiguration(fmt::format(R"({{"Payouts": {}}})", table));
        // The first pass has no game yet and starts one. Later passes restart it, so that the new
        // table is read.
        game ? Restart() : StartWith({20, 600});
        Open(GameScreen::PayOut);
        Wait(1);
        // A close button that can be tapped shows that the screen did open, so the missing entries
        // are not due to a missing screen.
        EXPECT_TRUE(CanTap("UIPayout.ActionClose"));
        EXPECT_FALSE(Sees("PayPal") || CanTap("UIPayoutEntry.ActionStartPayoutRequest:0"));
    }
}

// 20,000 options once froze the screen for most of a minute and held a quarter of a gigabyte: each entry copied the
// whole table several times over, and counted the entries before it.
TEST_F(Payouts, AHugeTableOpensAtOnceWithAListOfModestLength) {
    const std::vector<std::string> options(20'000, R"({"Type": "PayPal", "Value": 10})");
    backEnd.OverrideConfiguration(
        fmt::format(R"({{"Payouts": [{{"LanguageCode": "en-US", "CurrencySymbol": "$", "PayoutDatas": [{}]}}]}})",
                    Join(options, ",")));
    StartWith({20, 600});
    // Taken after the start, so the limit below measures the opening of the screen and not the
    // loading of the table.
    const std::int64_t before = HeldBytes();
    Open(GameScreen::PayOut);
    Wait(1);
    const auto& screen = *UI::UIController::Instance->panelPayOut->Get<UI::UIPayout>();
    EXPECT_EQ(screen.content->Children().size(), PayoutController::MaxListedOptions);
    EXPECT_LT(HeldBytes() - before, 100 * Megabytes);
    EXPECT_TRUE(Sees("10$"));
}

TEST_F(Payouts, OnlyTheNumberOneIsASuccess) {
    StartWith({20, 600});
    // Neither true, nor the text "1", nor a missing field counts as success, so the 600 gold stay
    // as they were.
    for (const char* reply : {R"({"success": true})", R"({"success": "1"})", "{}"})
        PayoutController::Instance->ReceivedPayoutResponce(Json::Parse(reply), {PayoutType::Amazon, 5});
    EXPECT_EQ(OnDevice().gold, 600);
}

TEST_F(Payouts, PendingOnesKeepTheirStoredFormAndSurviveADamagedNeighbour) {
    const std::string record = R"({"RequestDateTimeUnixTimeStamp":1799229000,"PayoutData":{"Type":3,"Value":10}})";
    // The store keeps the list as JSON text inside a string. Loaded with null and 7 around the
    // record, and with a PayPal payout of 10 added, it must be saved as that one record, with the
    // same key order and number form.
    StartPastTutorial(Json::Object({{"PendingPayouts", "[null," + record + ",7]"}}));
    PayoutController::Instance->AddPendingPayout({PayoutType::PayPal, 10});
    PayoutController::Instance->SaveValues();
    EXPECT_EQ(Store::GetString("PendingPayouts"), "[" + record + "]");
}

TEST_F(Payouts, TheSafeIsOfferedBetweenTheSmallPayoutAndTheLargeOne) {
    StartPastTutorial();
    // Both edges are probed: 500 and 949 are inside, 499 and 950 outside.
    for (const auto& [gold, isOffered] : {std::pair(499, false), {500, true}, {949, true}, {950, false}}) {
        BalanceLedger::SetGoldFromServer(gold, ServerCommunicationController::NumberRequest());
        EXPECT_EQ(PayoutController::Instance->CanActivateSafe(), isOffered) << gold;
    }
}

TEST_F(Payouts, ARefusedSafeSaysWhy) {
    StartPastTutorial();
    // The order matters, as the controller carries over from one reply to the next. After 801 the
    // safe counts as empty, while after 821 it counts 50 gold, though the reply holds nothing but
    // the error.
    for (const auto& [error, message, stored] :
         {std::tuple(801, "not have enough gold", 0), {821, "already in use", 50}}) {
        PayoutController::Instance->ReportSafeActivationRequestResponse({.JsonData = Json::Object({{"error", error}})});
        Wait(1);
        EXPECT_TRUE(Sees(message));
        EXPECT_EQ(PayoutController::Instance->GoldStoredInSafe(), stored);
    }
}

}
