/*
 * Tests the loading of the SuperRewards offers against a simulated back end, from the request that
 * goes out to the lists that come back. The parsed result lives in static members of SuperRewards,
 * so a later load in the same test meets what an earlier one left there. Some tests let the start
 * of the game trigger the load, others feed in XML of their own and check status and lists after
 * the replies are in.
 */
#include "offers/providers/SuperRewards.h"

#include "engine/data/Encoding.h"
#include "support/OffersTest.h"

using Status = SuperRewards::OfferWallStatus;

namespace {

constexpr auto OfferList = "/super/offers", InstallReport = "/mobile/rpc";

class SuperRewardsTest : public OffersTest {
protected:
    // Replaces the answer of the offer route before it asks, then waits for the replies, since the
    // status is final only once they are handled. The lists are not reset here.
    Status LoadFrom(const std::string& xml) {
        backEnd.AnswerWith(OfferList, 200, xml);
        SuperRewards::LoadOffers();
        WaitForReplies();
        return *SuperRewards::status;
    }
};

TEST_F(SuperRewardsTest, TheOffersAreAskedForAtEveryStartAndTheInstallIsReportedOnce) {
    StartPastTutorial();
    Restart();
    EXPECT_EQ(SuperRewards::offers->size(), 11u);
    // Index 1 is the request of the second start, which shows that a restart asks again.
    EXPECT_EQ(backEnd.Requests(OfferList).at(1).target,
              "/superrewards/super/offers?h=sandboxdrop.10000000001&uid=1&xml=1&ip=127.0.0.1&v=3&cs=45&channel=mobile"
              "&sdkv=1.0.1&hdpay=0&n_offers=1000&os=android&appStore=unknown&osVersion=4.0"
              "&model=Samsung|Galaxy%20A7|a7ltektt|SM-A700K&lang=en-US");

    const auto reports = backEnd.Requests(InstallReport);
    // Two starts have taken place by now, yet one report went out.
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = UrlUnescape(reports[0].body);
    EXPECT_THAT(report, testing::StartsWith("h=sandboxdrop.10000000001&uid=1&xml=1&v=3&cc=US&ip=0.0.0.0&json="
                                            R"({"method":"install","response_type":"json","params":{"device":{"os":)"));
    EXPECT_THAT(report,
                testing::EndsWith(R"("check_points":{"uid":"1"},"geo":{"cc":"US","ip":"0.0.0.0"},"cs":"45"}})"));
}

TEST_F(SuperRewardsTest, AMalformedOfferIsSkippedAndAMalformedReplyKeepsTheOffers) {
    StartPastTutorial();
    const std::string common = "<description>a&lt;br /&gt;b</description><click_url>l</click_url>";
    const std::string paid = common + "<image>i</image><requirements>r</requirements>";
    // In the template {0} is the common part and {1} adds an image and requirements. Of the five
    // offers two survive, and the one whose id is "x" is not among them. The payout "1.500" must
    // come out as 1500, the escaped br tag as a line break and the amount "5.00" as 500. Provider
    // 5 has nothing but a name and is dropped.
    EXPECT_EQ(LoadFrom(fmt::format(R"(<wall><offers>
        <offer id="x" offer_type="free"><name>No id</name>{1}<payout>1</payout></offer>
        <offer id="1" offer_type="paid"><title>PaypalEC</title>{1}<payout>1.500</payout></offer>
        <offer id="2" offer_type="free"><name>No payout</name>{1}</offer>
        <offer id="3" offer_type="free"><name>No picture</name>{0}<image/></offer>
        <offer id="4" offer_type="odd"><name>Odd payout</name>{1}<payout>lots</payout></offer>
        </offers><directpay><providers><provider id="5"><name>Broken</name></provider>
        <provider id="6"><name>Paymo</name>{0}<short_description/><long_description/><types><t>sms</t></types>
        <price_points><p us_text="five" amount="5.00"/></price_points></provider></providers></directpay></wall>)",
                                   common, paid)),
              Status::Loaded);
    ASSERT_EQ(SuperRewards::offers->size(), 2u);
    const Offer first = SuperRewards::offers->front();
    EXPECT_EQ(std::tie(first.name, first.description, first.payout), std::tuple("PayPal", "a\nb", 1500));
    EXPECT_EQ(SuperRewards::offers->back().payout, 0);
    EXPECT_EQ(SuperRewards::payOffers->size(), 1u);
    ASSERT_EQ(SuperRewards::directOffers->size(), 1u);
    EXPECT_EQ(SuperRewards::directOffers->front().pricePoints.at(0).amount, 500);

    // An empty body, cut-off XML, a wall without offers and JSON count as failures alike. The two
    // offers of the load above must outlast them.
    for (const char* broken : {"", "<wall><offers>", "<wall/>", "{}"}) {
        EXPECT_EQ(LoadFrom(broken), Status::CannotLoad) << broken;
        EXPECT_EQ(SuperRewards::offers->size(), 2u);
    }
}

TEST_F(SuperRewardsTest, AFailingLoadIsTriedThreeTimes) {
    // Must be set before the start, because the start makes the first request.
    backEnd.AnswerWith(OfferList, 503);
    StartPastTutorial(Json::Object({{"Super_Rewards_Install_Tracked", 1}}));
    EXPECT_EQ(backEnd.Requests(OfferList).size(), 3u);
    EXPECT_EQ(*SuperRewards::status, Status::CannotLoad);
}

}
