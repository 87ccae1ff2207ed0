/*
 * Runs the game against sample ad networks whose supply a test can set, and checks how waiting,
 * closing, reporting and listing follow from it. What the game asked of a network is read back
 * through Calls, and what it reported through the requests that reached the back end. The timing
 * tests share one helper that taps the install-video row and measures the wait until the dialog
 * about a missing offer can be closed.
 */
#include "core/AppStartController.h"
#include "core/GameState.h"
#include "platform/desktop/networks/DesktopFyber.h"
#include "platform/desktop/networks/DesktopWalls.h"
#include "support/OffersTest.h"

using namespace Tallowfen;
using platform::DesktopFyber;
using Supply = platform::SampleNetwork::Supply;

namespace {

class AdDriverTest : public OffersTest {
protected:
    // How long the install-video row keeps the player waiting before it says that there is no video.
    double SecondsUntilNoOffer(Supply supply) {
        ListOnly(R"("VideoInstall")");
        StartPastTutorial();
        // The supply is set only once the game has started, because the network's instance comes
        // with the launch.
        DesktopFyber::Instance->supply = supply;
        OpenTaskList();
        Wait(11);
        TapRow(Type::VideoInstall);
        // The clock is read after the tap, so the 11 seconds waited before it don't count.
        const double start = Clock::Elapsed();
        WaitUntil([this] { return CanTap("UINoOffer.ActionClose"); });
        // The row must be unlocked again by the time the dialog is up, or the player could not try
        // it a second time.
        EXPECT_FALSE(Tasks().IsLockedOfferwallTaskActive(Type::VideoInstall));
        return Clock::Elapsed() - start;
    }
};

TEST_F(AdDriverTest, ANetworkWithNothingIsNotWaitedFor) {
    EXPECT_LT(SecondsUntilNoOffer(Supply::Nothing), 1);
}

TEST_F(AdDriverTest, AFailedRequestCountsAsAnswered) {
    EXPECT_LT(SecondsUntilNoOffer(Supply::Fails), 1);
}

TEST_F(AdDriverTest, ASilentNetworkIsGivenUpOnAfterFifteenSeconds) {
    // Nothing and Fails are both answers and end the wait at once. Silent gives none, so only the
    // time limit can end it.
    EXPECT_NEAR(SecondsUntilNoOffer(Supply::Silent), 15, 0.5);
}

TEST_F(AdDriverTest, AWaitWhoseRowIsRebuiltLeavesNoSpinnerBehind) {
    ListOnly(R"("VideoInstall")");
    StartPastTutorial();
    OpenTaskList();
    TapRow(Type::VideoInstall);
    ASSERT_TRUE(Ui().panelWaitingSpinner->IsShown());
    // This rebuilds the rows while the tapped one is still waiting. The spinner belongs to the
    // panel and not to the row, so it would stay up if the end of the wait depended on the old
    // row.
    PreOfferwallController::OnPreOfferwallContentUpdated.Raise();
    Wait(1);
    EXPECT_FALSE(Ui().panelWaitingSpinner->IsShown());
}

TEST_F(AdDriverTest, EachVideoIsReportedUnderTheIdItWasRequestedWith) {
    StartPastTutorial();
    std::string heard;
    const auto aborted = FyberController::OnVideoAdAborted.Subscribe([&] { heard += "aborted "; });
    const auto finished = FyberController::OnVideoAdFinished.Subscribe([&] { heard += "finished "; });

    WaitForAds();
    EXPECT_TRUE(Ads().ShowVideo(VideoAdSource::Quiz));
    Tap("StandIn.Close");
    EXPECT_FALSE(Ads().IsFyberVideoRequestFinished);
    // The closed video used up its request, so a new one with an id of its own must be ready
    // before the next can be shown.
    WaitForAds();
    EXPECT_TRUE(Ads().ShowVideo(VideoAdSource::GambleGame));
    // A second video is refused while one is playing. If the refused call still left its source
    // behind, the second report would say Quiz instead of GambleGame.
    EXPECT_FALSE(Ads().ShowVideoIfReady(VideoAdSource::Quiz));
    WatchVideo();
    EXPECT_EQ(heard, "aborted finished finished ");

    std::vector<std::string> ids;
    for (const Json& request : Calls("Fyber", "RequestAd")) {
        // Other ad formats use the same call and are left out. A video's id travels in two fields,
        // and both have to carry the same value.
        if (request.String("format") != "RewardedVideo") continue;
        ids.push_back(request.String("pub0"));
        EXPECT_EQ(request.String("_trans_id_"), ids.back());
    }
    const auto reports = backEnd.Requests("/videos");
    // These two stop the test before the indexing below could reach past the end.
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    // The video that was closed early is reported too, under its own id and not that of the next
    // one.
    EXPECT_EQ(reports[0].body, "transaction_id=" + ids[0] + "&video_type=Quiz");
    EXPECT_EQ(reports[1].body, "transaction_id=" + ids[1] + "&video_type=GambleGame");
}

TEST_F(AdDriverTest, TheBackKeyClosesAnAdAndReachesTheGameOnlyAfterIt) {
    StartPastTutorial();
    WaitForAds();
    // The three kinds of ad share the same close button in the samples, so one loop can test them.
    const std::function<void()> ads[] = {[] { Ads().ShowVideo(VideoAdSource::Quiz); },
                                         [] { Ads().ShowInterstitial(VideoAdSource::Quiz); },
                                         [] { Ads().ShowOfferwall(); }};
    for (const auto& show : ads) {
        show();
        Wait(0.5);
        ASSERT_TRUE(CanTap("StandIn.Close"));
        game->Back();
        Wait(0.5);
        EXPECT_FALSE(CanTap("StandIn.Close"));
        // Had the key also reached the game, the main screen would have given way to the exit
        // screen, as the last step shows once no ad is open.
        EXPECT_EQ(Screen(), GameScreen::MainScreen);
    }
    game->Back();
    EXPECT_EQ(Screen(), GameScreen::Exit);
}

TEST_F(AdDriverTest, OnlyTheSurveyNetworksFollowAChangeOfAccount) {
    StartPastTutorial();
    GameState::Instance->UserIdFromServer = "77";
    // Passes the new id on. The last call to each network then tells who was informed: the survey
    // networks get "77", while the others were last called with "1".
    AppStartController::Instance->RefreshOnAppStartFinished();
    EXPECT_EQ(Calls("TapResearch", "SetUniqueUserIdentifier").back().String("userId"), "77");
    EXPECT_EQ(Calls("Pollfish", "Init").back().String("requestId"), "77");
    EXPECT_EQ(Calls("NativeX", "Initialize").back().String("userId"), "1");
    EXPECT_EQ(Calls("Supersonic", "InitOfferwall").back().String("userId"), "1");
}

TEST_F(AdDriverTest, NetworksWithoutOffersGiveNoRowsAndNoSign) {
    using namespace platform;
    ListOnly(R"("Fyber", "NativeX", "TapResearch", "Pollfish", "SuperSonicAds", "Kazoolink")");
    Launch(Json::Object({{"TutorialStep", 14}, {"AgreedPrivacyPolicyVersion", 1}}));
    // The instances exist only after the launch, and the supplies have to be empty before the
    // start is complete, which is why launching and waiting are separate steps here.
    for (SampleNetwork* network : std::initializer_list<SampleNetwork*>{
             DesktopFyber::Instance, DesktopNativeX::Instance, DesktopTapResearch::Instance, DesktopPollfish::Instance,
             DesktopSupersonic::Instance, DesktopKazoolink::Instance})
        network->supply = Supply::Nothing;
    WaitUntilStarted();
    EXPECT_FALSE(CanTap("Sign"));

    Tasks().OpenPreOfferwall();
    // Four of the six networks lose their rows. The other two stay listed without offers, so
    // starting them has to fail cleanly instead.
    EXPECT_THAT(ListedRows(), testing::ElementsAre("Header_Best deals", "Offer_SuperSonicAds", "Offer_Kazoolink"));
    for (const Type type : {Type::Fyber, Type::NativeX, Type::SuperSonicAds, Type::Kazoolink})
        EXPECT_FALSE(Tasks().StartAction(type)) << NameOf(type);
}

}
