/*
 * Plays the offers as a player does, from the task list, the sign or a mine to the reward screen
 * and the balance that follows. The fixture's helpers are the legs of such a journey: wait out the
 * first look for rewards, complete offers, leave the task list through the verification screen,
 * collect, then check the coins on both sides of a restart. The video tests pass PlayVideo a flag,
 * so that one path runs with a video closed early and with one watched to its end. They call
 * WaitForAds before their first video, and again after a restart.
 */
#include "Sound/AudioLocator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Text.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "offers/lists/UIAppOfferEntry.h"
#include "offers/lists/UIOfferList.h"
#include "offers/videowall/VideoWallController.h"
#include "support/OffersTest.h"

using namespace Tallowfen;
using testing::ElementsAre;

namespace {

class OfferJourney : public OffersTest {
protected:
    // The game looks for rewards once in thirty seconds, and has just done so at the start.
    void StartAndLinger() {
        StartPastTutorial();
        Wait(30);
    }

    // Call this from the task list, since Back must lead to the verification screen, whose exit
    // opens the reward. The line is looked for before Collect is tapped, because collecting leaves
    // the reward screen.
    void LeaveAndCollect(const std::string& line) {
        Tap(Back);
        Tap("UIOfferwallVerification.ActionExit");
        WaitForScreen(GameScreen::OfferReward);
        EXPECT_TRUE(Sees(line)) << game->Look().Print();
        Tap(Collect);
    }

    // The balance is read twice. After the restart the coins must still be there, and the two
    // seconds on the main screen leave room for a reward wrongly paid again to show itself.
    void ExpectCoinsForGood(int coins) {
        EXPECT_EQ(Coins(), coins);
        Restart();
        Wait(2);
        EXPECT_EQ(Screen(), GameScreen::MainScreen);
        EXPECT_EQ(Coins(), coins);
    }

    // The pause comes before WaitForReplies, so that requests which the game sends shortly after
    // the video closes are waited for too.
    void PlayVideo(bool toItsEnd) {
        toItsEnd ? WatchVideo() : Tap("StandIn.Close");
        Wait(2.5);
        WaitForReplies();
    }

    // Past the interstitial that comes first.
    void EnterVideoWall() {
        OpenTaskList();
        TapRow(Type::VideoWall);
        Tap("StandIn.Close");
        Tap("UIVideoWall.ActionOnContinueTapped");
    }
};

TEST_F(OfferJourney, AnOfferOnEachWallPaysOnce) {
    StartAndLinger();
    OpenTaskList();
    for (const Type wall :
         {Type::Fyber, Type::TapResearch, Type::Pollfish, Type::SuperSonicAds, Type::NativeX, Type::Kazoolink}) {
        TapRow(wall);
        Tap("StandIn.Complete");
        EXPECT_TRUE(Application::IsCovered()) << NameOf(wall);
        Tap("StandIn.Close");
        EXPECT_EQ(AudioLocator::GetAudio()->GetAudioMixer()->GetFloat("VolumeMaster"), 0) << NameOf(wall);
    }
    // Completing an offer credits nothing by itself. The coins come when the reward is collected.
    EXPECT_EQ(Coins(), StartCoins);
    LeaveAndCollect("Top offer : +120\nSurvey : +120\nQuick survey : +120");
    // The text above names three payments, but the sum covers all six walls: 6 * 120 = 720.
    ExpectCoinsForGood(StartCoins + 6 * 120);
}

TEST_F(OfferJourney, AnOfferFromEachFeedPaysWhatItsRowSaid) {
    StartAndLinger();
    OpenTaskList();
    // The expected sum is built from the amounts on the screen, so the test holds whatever the
    // offers are worth. std::stoi reads the leading digits and stops at the first other character;
    // it throws if the text starts with no number.
    int promised = std::stoi(Row(Type::FyberAppOfTheDay)->offerValue->GetText());
    TapRow(Type::FyberAppOfTheDay);
    for (const Type feed : {Type::Miyuki, Type::Adscend, Type::Annecy, Type::Instal, Type::SuperRewards}) {
        Wait(2);
        TapRow(feed);
        // The amount is read from the first entry of the list, the one that the taps below address
        // as 0, and before they start the offer.
        const Node& first = *Ui().panelUniversalOfferwall->Get<UI::UIOfferList>()->content->Children().at(0);
        promised += std::stoi(first.Get<UI::UIAppOfferEntry>()->rewardValue->GetText());
        // The entry is tapped twice while its amount is added to the promised sum once, so a
        // second payment would show in the final balance.
        Tap("UIAppOfferEntry.ActionStartOffer:0");
        Tap("UIAppOfferEntry.ActionStartOffer:0");
        Tap("UIUniversalOfferwall.ActionOnBackButtonTapped");
    }
    LeaveAndCollect("Instal offer");
    ExpectCoinsForGood(StartCoins + promised);
}

// The back end holds the transaction before the task list is left. No reward screen is collected
// here: the loss is booked without the player's consent and must also outlast a restart.
TEST_F(OfferJourney, ANegativeAmountTakesCoins) {
    StartAndLinger();
    backEnd.AddTransaction(backEnd.NewestPlayer(), "custom", -15);
    OpenTaskList();
    Tap(Back);
    WaitForReplies();
    ExpectCoinsForGood(StartCoins - 15);
}

TEST_F(OfferJourney, ASurveyFromTheSignIsRewardedOnReturning) {
    StartPastTutorial();
    // The second visit shows that the sign can be used again at once and pays again: 120 more
    // after the first, 240 after the second.
    for (int visit = 1; visit <= 2; ++visit) {
        Tap("Sign");
        Tap("StandIn.Complete");
        Tap("StandIn.Close");
        Tap(Collect);
        EXPECT_EQ(Coins(), StartCoins + visit * 120);
    }
}

TEST_F(OfferJourney, OnlyAWatchedVideoRecruitsAMiner) {
    StartPastTutorial();
    WaitForAds();
    // The closed video has to come first. The miner that a watched one brings stays, so in the
    // other order the count of 1 could not be checked.
    for (const bool toItsEnd : {false, true}) {
        Tap("UIMainscreen.ActionOpenRecruitScreen");
        Tap("UIRecruitMiner.AddMiner");
        PlayVideo(toItsEnd);
        EXPECT_EQ(Miner::GetMinerCount(), toItsEnd ? 2 : 1);
    }
}

TEST_F(OfferJourney, OnlyAWatchedVideoBoostsAMine) {
    StartPastTutorial(Json::Object({{MineController::BoostAskAgainKey, 0}}));
    WaitForAds();
    const auto& mines = MineController::Instance->GetMineData();
    // This refers to the game's own entry rather than a copy, so the later reads of
    // IsMiningInProcess and EndTime see what the game has changed since.
    const MineData& mine = *std::ranges::find_if(mines, [&](const MineData& each) {
        return each.IsActive && !each.IsGameMine && CanTap(fmt::format("Mine:{}", each.Id));
    });
    const std::string target = fmt::format("Mine:{}", mine.Id);
    Tap(target);
    WaitUntil([&] { return mine.IsMiningInProcess; });
    // A copy, taken before any video, against which both outcomes are measured: unchanged after
    // the closed one, five minutes earlier after the watched one.
    const DateTime end = mine.EndTime;

    for (const bool toItsEnd : {false, true}) {
        Wait(1);
        Tap(target);
        PlayVideo(toItsEnd);
        EXPECT_EQ(mine.EndTime, toItsEnd ? end - 5min : end);
    }
    Tap("UIVideoBoost.ActionOnOk");
    EXPECT_EQ(Screen(), GameScreen::Shop);
}

TEST_F(OfferJourney, FourVideosCompleteTheWallUntilTheNextDay) {
    StartPastTutorial();
    WaitForAds();
    EnterVideoWall();
    Tap("UIVideoEntry.ActionShowVideo:0");
    // Closed early, this video must not count: the loop starts by expecting a counter of 0 and
    // taps the same entry again.
    PlayVideo(false);
    for (int video = 0; video < 4; ++video) {
        EXPECT_EQ(VideoWallController::Instance->WatchedVideosCounter(), video);
        // Killed or closed, the game keeps the count of the videos that have been paid for.
        if (video == 1 || video == 2) {
            Wait(0.1);
            // With one video counted the game is killed, with two it is closed in the ordinary
            // way.
            video == 1 ? KillAndRestart() : Restart();
            WaitForAds();
            EXPECT_EQ(VideoWallController::Instance->WatchedVideosCounter(), video);
            EnterVideoWall();
            // The entry watched last stays used up after the restart. With a count of 1 that is
            // entry 0.
            EXPECT_FALSE(CanTap(fmt::format("UIVideoEntry.ActionShowVideo:{}", video - 1)));
        }
        Tap(fmt::format("UIVideoEntry.ActionShowVideo:{}", video));
        PlayVideo(true);
    }
    Tap("UIVideoWall.ActionOnGetCoinsTapped");
    Tap("StandIn.Close");
    Tap("UIVideoWall.ActionOnCloseTapped");
    Tap("UIOfferwallVerification.ActionExit");
    Tap(Collect);
    // ElementsAre with one element allows exactly one report, so neither the restarts nor the
    // repeated visits may add another.
    EXPECT_THAT(TaskReports(), ElementsAre("type=fyber_video_wall"));
    ExpectCoinsForGood(StartCoins + 10);

    const DateTime midnight = StartOfDay(Clock::UtcNow()) + 24h;
    // This stops twenty seconds short of midnight in UTC, where the row must still be locked. The
    // 22 seconds waited below then carry the clock past it.
    game->Skip(TotalSeconds(midnight - Clock::UtcNow()) - 20);
    WaitForReplies();
    OpenTaskList();
    EXPECT_TRUE(Row(Type::VideoWall)->imageUnavailableOverlay->IsActive());
    Wait(22);
    TapRow(Type::VideoWall);
    WaitForScreen(GameScreen::VideoWall);
    EXPECT_EQ(VideoWallController::Instance->WatchedVideosCounter(), 0);
}

TEST_F(OfferJourney, CancellingTheVideoWallShowsAVideoThatDoesNotCount) {
    StartPastTutorial();
    WaitForAds();
    EnterVideoWall();
    Tap("UIVideoWall.ActionOnVideoGridCancelTapped");
    PlayVideo(true);
    // The video is reported under a type of its own, and the wall's counter stays at 0 although it
    // was watched to its end.
    EXPECT_THAT(backEnd.Requests("/videos").at(0).body, testing::EndsWith("video_type=VideoAd"));
    EXPECT_EQ(VideoWallController::Instance->WatchedVideosCounter(), 0);
    Tap("UIVideoWall.ActionOnCloseTapped");
    EXPECT_EQ(Screen(), GameScreen::OfferwallVerification);
}

TEST_F(OfferJourney, TheDailyRewardIsPaidAndThenFollowedByAVideo) {
    StartAndLinger();
    OpenTaskList();
    TapRow(Type::DailyReward);
    WaitForScreen(GameScreen::OfferReward);
    Tap(Collect);
    // The coins are checked before the video, so the reward does not hang on watching it. The
    // video is then closed early, and its report is there all the same.
    EXPECT_EQ(Coins(), StartCoins + 10);
    PlayVideo(false);
    EXPECT_THAT(backEnd.Requests("/videos").at(0).body, testing::EndsWith("video_type=DailyReward"));
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
}

TEST_F(OfferJourney, TheVideoWallsReminderIsForTheNextAfternoon) {
    StartPastTutorial();
    // Tomorrow at 17:00 UTC: from 10:00 today that is 14 + 17 = 31 hours. It is worked out before
    // the pause because the notice is scheduled relative to that moment, with two seconds of
    // tolerance.
    const auto delay = StartOfDay(Clock::UtcNow()) + 24h + 17h - Clock::UtcNow();
    game->Pause();
    const auto notices = Calls("Notifications", "Schedule");
    const auto reminder =
        std::ranges::find(notices, "A new video wall is up", [](const Json& n) { return n.String("title"); });
    ASSERT_NE(reminder, notices.end());
    EXPECT_NEAR(reminder->Number("seconds"), TotalSeconds(delay), 2);
    game->Resume();
    EXPECT_EQ(Store::GetInt("LastNotificationVideoWallId"), -1);
}

TEST_F(OfferJourney, ATaskLockCountsDownAcrossARestartAndPaysAtItsEnd) {
    StartPastTutorial();
    OpenTaskList();
    TapRow(Type::VideoInstall);
    WatchVideo();
    // The prefix leaves ten seconds of play, from 4m 39 down to 4m 30, for the time the steps
    // before it take.
    EXPECT_THAT(Row(Type::VideoInstall)->textUnavailableTimer->GetText(), testing::StartsWith("4m 3"));
    EXPECT_TRUE(Sees("until your reward"));

    // The time away counts towards the lock: two minutes off 4m 3x leave the 2m expected below.
    KillAndRestart(2 * Minute);
    OpenTaskList();
    const Text& timer = *Row(Type::VideoInstall)->textUnavailableTimer;
    // A copy of the text, while timer goes on following the row. The wait of 1.1 seconds is longer
    // than one tick, so the two must differ by then.
    const std::string shownFirst = timer.GetText();
    EXPECT_THAT(shownFirst, testing::StartsWith("2m "));
    Wait(1.1);
    EXPECT_NE(timer.GetText(), shownFirst);

    // The reward opens by itself, without leaving the task list. The limit of three minutes
    // exceeds what is left on the lock.
    WaitForScreen(GameScreen::OfferReward, 3 * Minute);
    Tap(Collect);
    ExpectCoinsForGood(StartCoins + 5);
}

}
