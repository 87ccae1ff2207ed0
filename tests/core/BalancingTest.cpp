/*
 * Feeds configuration documents to Balancing and checks its fields and how often it announces an
 * update. A usable document also resets what it leaves out, while an unusable one leaves the
 * fields alone yet still counts as an update.
 */
#include "core/Balancing.h"

#include <gmock/gmock.h>

#include "engine/scene/Runtime.h"

using namespace Tallowfen;

namespace {

class Configuration : public testing::Test {
protected:
    // Declared first, since members are built in order and Application::Root below needs a running
    // Runtime.
    Runtime runtime{
        {.settings = Json::Object({{"InstalUrl", "https://feed.example/?"}}), .platform = RuntimePlatform::Ios}};
    Balancing& balancing = Application::Root().Add<Balancing>("balancing", true);
    int updates = 0;
    Subscription heard = Balancing::OnBalancingUpdated.Subscribe([this] { ++updates; });
};

TEST_F(Configuration, ADocumentReplacesEveryField) {
    // Neither field is in the document, so both have to fall back: the duration to 86400 and the
    // address to the one from the settings.
    balancing.MiningDuration = 5;
    balancing.InstalUrl = "changed";
    balancing.ParseJSON(
        "{'MaxMines':20,'MinerWageInCoins':'many','Unknown':1,'SaleEndTimeStamp':1799229601,"
        "'ValidateOffers':{'x':1,'y':0},'PreOfferwallOfferAreasIOS':[{'OfferwallTasks':['Quiz',18]}],"
        "'WheelOfFortuneVisualRewards':[{'rewardType':'Gold','rewardValue':3}]}");

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(balancing.MaxMines, 20);
    EXPECT_EQ(balancing.SaleEndTimeStamp, 1799229601);
    EXPECT_EQ(balancing.MinerWageInCoins, 10);
    EXPECT_EQ(balancing.MiningDuration, 86400);
    EXPECT_EQ(balancing.InstalUrl, "https://feed.example/?");
    EXPECT_FALSE(balancing.IsPaymentEnabled());
    EXPECT_TRUE(balancing.IsInPreOfferwallActive(PreOfferwallType::VideoWall));
    EXPECT_FALSE(balancing.IsInPreOfferwallActive(PreOfferwallType::Fyber));
    ASSERT_EQ(balancing.WheelOfFortuneVisualRewards.size(), 1u);
    EXPECT_EQ(balancing.WheelOfFortuneVisualRewards[0].RewardType(), RewardType::Gold);
    EXPECT_EQ(balancing.GetShareUrlFromPool(), "");
}

TEST_F(Configuration, AnAttemptWithoutADocumentChangesNothingButStillEnds) {
    balancing.MaxMines = 7;
    // The apostrophe in it's ends the quoted text early and makes that document invalid. Four
    // documents and one load make the 5 updates.
    for (const Json& data : {Json(), Json(nullptr), Json("[1]"), Json("{'AgbUrl':'it's'}")}) balancing.ParseJSON(data);
    balancing.LoadBalancingData(true);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(balancing.MaxMines, 7);
}

}
