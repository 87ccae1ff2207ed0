/*
 * Plays the tutorial from the first start and checks which steps it takes, what it leaves on the
 * account and whether it survives disturbances. A test sets its options or faults, calls Begin and
 * lets the fixture play to a step, a condition or the end, while the fixture collects the steps
 * and task tutorials it meets. In between, the tests interfere with late screens, pushes, held
 * replies and taps elsewhere. The suites at the end leave the game at a given step, start it again
 * and check that the player can still finish.
 */
#include "support/FirstRunTest.h"

#include "core/AppStartController.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Canvas.h"
#include "tutorial/UITutorialDynamicOverlayDialog.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The full course on Android, in order. There is no step 6, and the tests with a shorter course
// spell out their own list.
const std::vector<int> AllSteps{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};

TEST_F(FirstRunTest, OnAndroidItLeadsThroughEveryFeatureToTheSeasonAnnouncer) {
    signsIn = true;
    Begin();
    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);
    PlayToEnd();
    EXPECT_THAT(steps, ElementsAreArray(AllSteps));
    using enum PreOfferwallType;
    EXPECT_THAT(taskTutorials, ElementsAre(TapResearch, Ostrevel, VideoWall, FriendsInvite));
    // The tutorial ends with no coins and one gold, and the back end has to have booked the same.
    EXPECT_EQ(OnDevice(), (sandbox::Balances{0, 1}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
    EXPECT_FALSE(backEnd.Requests("googles/logins").empty());

    // An ad may still be open and is watched first, since the closing dialog is looked for right
    // after it.
    if (CanTap("StandIn.Close")) WatchVideo();
    EXPECT_TRUE(Sees("You're the boss now!"));
    Tap(DynamicDialog);
    WaitForScreen(GameScreen::SeasonChallengeAnnouncer);
}

TEST_F(FirstRunTest, OnIosItEndsAfterTheFirstGold) {
    options.platform = RuntimePlatform::Ios;
    Begin();
    PlayToEnd();
    // Steps 8 to 13 are missing here; the last step follows directly on the first collection.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 7, 14));
    EXPECT_TRUE(taskTutorials.empty());
}

TEST_F(FirstRunTest, WithPayoutsHiddenItSkipsThem) {
    backEnd.OverrideConfiguration(R"({"ValidateOffers": {"x": 1, "y": 1}})");
    Begin();
    PlayToEnd();
    // Compared with the full course, just 8 and 9 are missing, the steps about the payouts.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 14));
}

TEST_F(FirstRunTest, AnAbortedVideoStillBoosts) {
    video = Video::Aborted;
    Begin();
    PlayToEnd();
    EXPECT_THAT(steps, ElementsAreArray(AllSteps));
}

TEST_F(FirstRunTest, AMissingVideoStillBoosts) {
    video = Video::Unavailable;
    Begin();
    PlayToEnd();
    EXPECT_THAT(steps, ElementsAreArray(AllSteps));
}

// The skip carries the run past its end while the tutorial still stands at the step before the
// boost. The hint to collect then has to show anyway, and the one gold has to be there by step 8.
TEST_F(FirstRunTest, ARunThatEndsBeforeItsBoostIsCollectedAllTheSame) {
    Begin();
    PlayTo(5);
    WaitForReplies();
    game->Skip(700);
    WaitUntil([] { return Slot(11).IsCanBeCollected; });
    Wait(0.1);
    EXPECT_TRUE(Sees("collect your gold"));
    PlayTo(8);
    EXPECT_EQ(OnDevice().gold, 1);
}

TEST_F(FirstRunTest, TheHintAboutTheBoostedHeapWaitsForItsStep) {
    Begin();
    PlayUntil([] { return Slot(11).IsCanBeCollected; });
    // From the boosted heap, past the boost's feedback and the dialog of the first gold, the hint comes once.
    std::vector<bool> shown;
    bool hadDialog = false;
    PlayUntil([&] {
        const bool isShown = Sees("collect your gold");
        // Keeps only the changes, so a hint that comes up once reads false, true, and one that
        // flickers leaves a longer list.
        if (shown.empty() || shown.back() != isShown) shown.push_back(isShown);
        // Remembers that the dialog of step 7 has been up. Without this the play would stop at the
        // first look, when the dialog has not come yet and so cannot be tapped either.
        hadDialog |= Step() == 7 && CanTap(StepDialog);
        return hadDialog && !CanTap(StepDialog);
    });
    Wait(0.5);
    // One more look half a second later: a hint that has vanished by then adds another false and
    // fails the comparison.
    if (Sees("collect your gold") != shown.back()) shown.push_back(!shown.back());
    EXPECT_THAT(shown, ElementsAre(false, true));
}

TEST_F(FirstRunTest, TheDialogAboutTheHeapGoesWithTheHeap) {
    Begin();
    PlayTo(7);
    Wait(1);
    ASSERT_TRUE(Sees("One tap on the heap"));
    Tap(Target(11));
    // Checked straight after the tap with no wait in between, so the dialog has to go at once.
    EXPECT_FALSE(Sees("heap"));
}

TEST_F(FirstRunTest, FeedbackThatComesAfterItsStepDoesNoHarm) {
    Begin();
    PlayUntil([] { return Slot(11).IsCanBeCollected; });
    Tap(Target(11));
    WaitForScreen(GameScreen::BoostFeedback);
    PlayToEnd();
}

// The list of offers checked after the boost's video may be on its way beside the first collection, and the back end
// may have booked them in either order. The gold that the collection booked shows all the same, one round trip later.
TEST_F(FirstRunTest, TheFirstGoldShowsWhenItsCollectionHadAnotherRequestBesideIt) {
    Begin();
    PlayUntil([] { return Slot(11).IsCanBeCollected; });
    // Brings in whatever is still underway, so that the collection and the list of offers are the
    // two requests that overlap.
    WaitForReplies();
    backEnd.HoldReply("earn_gold_end");
    Tap(Target(11));
    WaitUntil([&] {
        // The check for an empty log comes first because back() on an empty container is
        // undefined.
        return !backEnd.Requests("actions").empty() &&
               Contains(backEnd.Requests("actions").back().body, "earn_gold_end");
    });
    ServerCommunicationController::Instance->GetFinishedOffers();
    // The list's reply is in while that of the collection is still held, so the device hears of
    // the later request first.
    WaitUntil([] { return ServerCommunicationController::RequestsUnderway(RequestType::FinishedOffers) == 0; });
    backEnd.ClearFaults();
    WaitForReplies();
    EXPECT_EQ(OnDevice().gold, 1);
    PlayTo(8);
    EXPECT_EQ(OnDevice(), OnBackEnd());
}

// The boost's feedback, late, comes as the player opens the payouts at their step.
TEST_F(FirstRunTest, FeedbackThatComesWithThePayoutsStrandsNoStep) {
    Begin();
    PlayTo(8);
    WaitForReplies();
    Tap("UIMainscreen.ActionOpenPayoutScreen");
    // Opens the feedback directly after the tap on the payouts, so that both screens come up
    // together.
    Ui().OpenScreen(GameScreen::BoostFeedback);
    Wait(1);
    PlayToEnd();
}

TEST_F(FirstRunTest, FeedbackThatComesBeforeTheRunDoesNoHarm) {
    Begin();
    // With this path cut, the play reaches step 5 without its actions getting through. The
    // feedback is then opened after the connection is back but before the run.
    backEnd.CutConnection("/actions");
    PlayTo(5);
    WaitForReplies();
    backEnd.ClearFaults();
    Ui().OpenScreen(GameScreen::BoostFeedback);
    PlayToEnd();
}

TEST_F(FirstRunTest, PushesNeitherSkipAStepNorStrandOne) {
    // Opens a screen by a push and leaves it again by the given button, as a player would who
    // follows a notification in the middle of a step.
    const auto visit = [&](const char* screen, const char* wayOut) {
        game->Push(Json::Object({{"OpenGameScreen", screen}}));
        Tap(wayOut);
        Wait(0.5);
    };
    Begin();
    game->Push(Json::Object({{"OpenGameScreen", "PayOut"}}));
    Wait(0.5);
    // The push must not lead past the privacy policy. Its screen opens only after the policy is
    // accepted, and then with the step's dialog on it.
    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);
    Tap("UIPrivacyPolicy.ActionAccept");
    Wait(0.5);
    EXPECT_EQ(Screen(), GameScreen::PayOut);
    EXPECT_TRUE(CanTap(StepDialog));
    PlayTo(4);
    visit("PayOut", "UIPayout.ActionClose");
    visit("GoogleLogin", "UIGoogleLogin.ActionCancel");
    EXPECT_EQ(Step(), 4);

    PlayTo(9);
    Tap(StepDialog);
    visit("Shop", "UIShop.ActionClose");
    Tap("UIMainscreen.ActionOpenPayoutScreen");
    PlayToEnd();
}

TEST_F(FirstRunTest, TheTipAboutThePayoutStaysBeneathADialogOpenedAtOnce) {
    const std::string tip = "UITutorialToolTippDialog.ActionOnToolTippTapped";
    Begin();
    PlayTo(8);
    Tap("UIMainscreen.ActionOpenDailyReward");
    Wait(1);
    // The tip belongs to the main screen: while another dialog lies over it, it must not take
    // taps, and it has to be back once that dialog is closed.
    EXPECT_FALSE(CanTap(tip));
    Tap("UIDailyReward.ActionClose");
    Wait(1);
    EXPECT_TRUE(CanTap(tip));
    PlayToEnd();
}

TEST_F(FirstRunTest, OnlyTheMarkedMineAndButtonsReact) {
    Begin();
    PlayTo(4);
    for (const auto& target : game->Targets()) {
        // Only mines other than 11 and the main screen's opening buttons are tried.
        // UIMainscreen.ActionOpenOfferwall, for one, gets a tap, while
        // UIMainscreen.ActionOpenDailyReward is passed over because the daily reward may open
        // during the tutorial.
        const bool isMine = target.name.starts_with("Mine:") && target.name != Target(11);
        if (!isMine && (!target.name.starts_with("UIMainscreen.ActionOpen") || Contains(target.name, "Daily")))
            continue;
        Wait(0.3);
        // Taps the bare point, so the touch is made whether or not something shields the target.
        game->Tap(target.point);
        ASSERT_EQ(Screen(), GameScreen::MainScreen) << target.name;
    }
    EXPECT_EQ(Step(), 4);
    // No action was sent either, so none of the taps has started a run unnoticed.
    EXPECT_TRUE(backEnd.Requests("/actions").empty());
}

TEST_F(FirstRunTest, ATaskStartedAtTheBestOffersCountsAsProceeded) {
    Begin();
    PlayTo(13);
    Tap("UIOfferEntry.ActionStartOffer:Fyber");
    EXPECT_EQ(Step(), 14);
    // at(0) throws if no property was set, which fails the test instead of reading past the end.
    EXPECT_THAT(Calls("Analytics", "SetOnceUserProperty").at(0).Print(),
                testing::AllOf(testing::HasSubstr("TutorialBestOffersAction"), testing::HasSubstr("proceeded")));
    Tap("StandIn.Close");
    PlayToEnd();
}

// The gamble mine's explanation is about the map, so it waits there while the offers are open.
TEST_F(FirstRunTest, TheGameOffersThatStepThirteenPointsAtCanBeUsed) {
    Begin();
    PlayTo(13);
    Tap("UIOfferEntry.ActionStartOffer:FyberGames");
    WaitForScreen(GameScreen::UniversalOfferwall);
    EXPECT_EQ(Step(), 14);
    EXPECT_FALSE(Sees(Localization::Get("Overlay.Title.TutorialGameMine")));
    // Forgets earlier calls, so that the OpenUrl found below can only come from the tap on the
    // offer.
    ForgetHistory();
    Tap("UIAppOfferEntry.ActionStartOffer:0");
    EXPECT_FALSE(Calls("Device", "OpenUrl").empty());
    Tap("UIUniversalOfferwall.ActionOnBackButtonTapped");
    PlayUntil([&] { return Screen() == GameScreen::MainScreen; });
    EXPECT_TRUE(Sees(Localization::Get("Overlay.Title.TutorialGameMine")));
    PlayToEnd();
}

TEST_F(FirstRunTest, TheGambleMinesExplanationGivesWayToAReward) {
    Begin();
    PlayTo(13);
    Tap("UIOfferEntry.ActionStartOffer:Fyber");
    Tap("StandIn.Complete");
    Tap("StandIn.Close");
    PlayUntil([&] { return Screen() == GameScreen::MainScreen; });
    AppStartController::Instance->CheckReward(true);
    WaitForScreen(GameScreen::OfferReward);
    // The explanation has to leave the screen to the reward altogether and may return only after
    // it is closed.
    EXPECT_FALSE(Ui().IsAnyOverlayActive());
    Tap("UIOfferReward.ActionClose");
    WaitForScreen(GameScreen::MainScreen);
    EXPECT_TRUE(Sees(Localization::Get("Overlay.Title.TutorialGameMine")));
    PlayToEnd();
}

TEST_F(FirstRunTest, OnALowScreenTheLastBoxesLeaveTheButtonBarFree) {
    options.screenSize = {768, 1024};
    const auto boxStaysAboveTheBar = [&](const std::string& title) {
        PlayUntil([&] { return Sees(title); });
        // Brings the layout up to date, since the bounds read below would otherwise be those from
        // before the box appeared.
        Canvas::ForceUpdate();
        const Node& bar = *Ui().panelMainscreen->Find("ButtonBar");
        const Node& box = *UI::UITutorialDynamicOverlayDialog::Instance->content;
        // Here y grows upwards: the lower edge of the box has to be at or above the upper edge of
        // the bar.
        EXPECT_GE(Canvas::Instance->Bounds(box).min.y, Canvas::Instance->Bounds(bar).max.y) << title;
    };
    Begin();
    boxStaysAboveTheBar(Localization::Get("Overlay.Title.TutorialGameMine"));
    boxStaysAboveTheBar(Localization::Get("Overlay.Title.TutorialDone"));
}

TEST_F(FirstRunTest, APlayerWhoCannotPayForTheGambleMineIsLetGo) {
    options.platform = RuntimePlatform::Ios;
    // Ten coins do not cover the gamble mine's price, so the play runs into the notice about
    // missing coins, which has to end the tutorial.
    backEnd.OverrideConfiguration(R"({"StartCoinsIos": 10})");
    Begin();
    PlayUntil([&] { return Screen() == GameScreen::NotEnoughCoins; });
    EXPECT_FALSE(Tutorial().IsInTutorial());
}

// The parameter is the step at which the game is left.
class RestartTest : public FirstRunTest, public testing::WithParamInterface<int> {
protected:
    // The player goes on from wherever the new start leads.
    void PlayOnToTheEnd() {
        if (GetParam() < 13) {
            // Left before step 10, the tutorial begins again at 1. Steps 10 and 11 are resumed as
            // they are, and 12 goes back to 11.
            EXPECT_EQ(Step(), GetParam() < 10 ? 1 : std::min(GetParam(), 11));
            return PlayToEnd();
        }

        // The steps are over; what is left comes up as the player meets it.
        EXPECT_FALSE(Tutorial().IsInTutorial());
        // Loses a gamble on purpose and then opens the offers, the two places whose explanations
        // may still be due.
        TapMine(AvailableMine(true));
        Tap("UIGambleMineIntro.ActionOk");
        Strike(false);
        DropAds();
        Tap("UIGambleMineFail.ActionClose");
        Tap("UIMainscreen.ActionOpenOfferwall");
        Wait(0.5);
        PlayToEnd();
    }
};

// Separate from KillTest so that each suite can have its own range of steps.
class QuitTest : public RestartTest {};

TEST_P(QuitTest, StartingAgainLeadsToTheEnd) {
    Begin();
    PlayTo(GetParam());
    WaitForReplies();
    Restart(3600);
    PlayOnToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(AtStep, QuitTest, testing::ValuesIn(AllSteps), testing::PrintToStringParamName());

// Past the payout the save is kept, so a crash or an empty battery must not cost the account or the tutorial's gold.
class KillTest : public RestartTest {};

TEST_P(KillTest, StartingAgainKeepsTheAccount) {
    Begin();
    const int player = backEnd.NewestPlayer();
    PlayTo(GetParam());
    // Nothing may be underway when the balances are noted, or a late booking would make them
    // differ after the restart.
    WaitForReplies();
    const sandbox::Balances balances = OnDevice();
    KillAndRestart(3600);
    // A new registration would make another player the newest, so the same number shows that the
    // old account was kept.
    EXPECT_EQ(backEnd.NewestPlayer(), player) << "nobody registered";
    EXPECT_EQ(GameState::Instance->UserIdFromServer, std::to_string(player));
    EXPECT_EQ(OnDevice(), balances);
    PlayOnToTheEnd();
}

// Range leaves out its end, so the steps are 10, 11, 12 and 13.
INSTANTIATE_TEST_SUITE_P(AtStep, KillTest, testing::Range(10, 14), testing::PrintToStringParamName());

}
