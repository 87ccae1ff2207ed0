/*
 * Checks on which screens the banner and the native ad appear, how often they are loaded, and what
 * stands in when there is no native ad. Each test starts the game past the tutorial, opens screens
 * through the UI controller, and then looks at the visible texts and at the recorded calls to the
 * device and ad services.
 */
#include "integrations/IntegrationTest.h"
#include "offers/providers/FyberAPIController.h"
#include "rewards/quiz/UIQuiz.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class DisplayAds : public IntegrationTest {
protected:
    // The quiz needs its start button tapped before its ads can be checked. The waits let the
    // screen settle and pending replies arrive.
    void Open(GameScreen screen) {
        UI::UIController::Instance->OpenScreen(screen);
        if (screen == GameScreen::Quiz) Tap("UIQuiz.ActionOnStartQuiz");
        Wait(1);
        WaitForReplies();
    }
};
ON_BOTH_PLATFORMS(DisplayAds);

TEST_P(DisplayAds, TheBannerIsLoadedOnceAndShowsOnThreeScreens) {
    StartPastTutorial();
    using enum GameScreen;
    for (const GameScreen screen : {MainScreen, VideoWall, Shop, Quiz, WheelOfFortune, PreOfferwall}) {
        Open(screen);
        EXPECT_EQ(Sees("Wick & Ember"), screen == VideoWall || screen == Quiz || screen == WheelOfFortune)
            << NameOf(screen);
    }
    // One Load in the whole list shows that the banner is kept across the six screens, not
    // requested again for each.
    EXPECT_THAT(Calls("BannerAds", "Load"), ElementsAre(Json::Parse(R"({"keywords":["game"]})")));
}

TEST_P(DisplayAds, TheBannerMakesWayForANoticeAndComesBackExceptOnTheWheel) {
    StartPastTutorial();
    for (const GameScreen screen : {GameScreen::Quiz, GameScreen::WheelOfFortune}) {
        Open(screen);
        UI::UIController::Instance->ShowNoOffer(true);
        EXPECT_FALSE(Sees("Wick & Ember")) << NameOf(screen);
        Tap("UINoOffer.ActionClose");
        // The wheel shows the banner when opened, but closing the notice there does not bring it
        // back.
        EXPECT_EQ(Sees("Wick & Ember"), screen == GameScreen::Quiz) << NameOf(screen);
    }
}

TEST_P(DisplayAds, TheNativeAdWorksOnBothScreensAndIsReplacedAsTheyMoveOn) {
    StartPastTutorial();
    for (const GameScreen screen : {GameScreen::VideoWall, GameScreen::Quiz}) {
        Open(screen);
        EXPECT_TRUE(Sees("Pebble Post")) << NameOf(screen);
        Tap("UIFacebookNativeAd.CallToAction");
    }
    EXPECT_THAT(Calls("Device", "OpenUrl"), SizeIs(2));

    const auto count = [&](const char* call) { return Calls("NativeAds", call).size(); };
    // Taken before the next question. The old ad stays for at least 0.4 seconds; once the new one
    // logs its impression, as many ads are disposed as had been loaded before, which leaves just
    // the new one.
    const std::size_t loads = count("Load"), impressions = count("LogImpression");
    UI::UIQuiz::OnNextQuestionAppeared.Raise();
    Wait(0.4);
    EXPECT_EQ(count("Load"), loads);
    WaitUntil([&] { return count("LogImpression") == impressions + 1; });
    EXPECT_EQ(count("Dispose"), loads);
}

TEST_P(DisplayAds, WithoutAnAdThePanelShowsTheAppOfTheDayOrNothing) {
    options.settings.Set("NativeAdPlacementId", "");
    StartPastTutorial();
    auto& feed = *Corvask::FyberAPIController::Instance;
    // The offer arrives some time after the start, and the checks below read its data.
    WaitUntil([&] { return feed.AppOfTheDayAvailable; });

    Open(GameScreen::Quiz);
    Open(GameScreen::Quiz);
    EXPECT_TRUE(Sees(feed.Data->Title));
    EXPECT_TRUE(Sees(fmt::format("+{} coins", feed.Data->RewardValue)));
    Tap("UIFacebookNativeAd.ActionOpenOffer");
    EXPECT_THAT(Args("Device", "OpenUrl", "url"), ElementsAre(feed.Data->URL));

    // With no offer either, reopening the quiz must leave no button and no label behind.
    feed.AppOfTheDayAvailable = false;
    Open(GameScreen::Quiz);
    EXPECT_FALSE(CanTap("UIFacebookNativeAd.ActionOpenOffer") || Sees("Sponsored"));
}

}
