#include "mining/field/Mine.h"
#include "support/MiningTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string StepDialog = "UITutorialOverlayDialog.ActionOnDialogTapped";
const std::string DynamicDialog = "UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped";

// A new player who does what the screen asks, and nothing else.
class FirstRunTest : public MiningTest {
protected:
    enum class Video { Watched, Aborted, Unavailable };

    static TutorialController& Tutorial() { return *TutorialController::Instance; }
    static int Step() { return Tutorial().CurrentTutorialStep(); }

    void Begin() {
        options.settings.Set("SampleVideoSeconds", 2);
        Launch();
        WaitUntilStarted();
    }

    void PlayUntil(const std::function<bool()>& isThere) {
        for (int move = 0; move < 150 && !isThere(); ++move) {
            Move();
            for (int frame = 0; frame < 15 && !isThere(); ++frame) Wait(1.0 / 30);
        }
        if (!isThere()) throw std::runtime_error("The tutorial is stuck: " + game->Look().Print());
    }
    void PlayTo(int step) {
        PlayUntil([=] { return Step() == step; });
    }
    void PlayToEnd() {
        PlayUntil([] { return Tutorial().HasSeenTutorialEndMessage(); });
    }

    Video video = Video::Watched;
    bool signsIn = false;
    std::vector<int> steps;
    std::vector<PreOfferwallType> taskTutorials;

private:
    bool TapIfThere(const std::string& target) {
        if (std::ranges::count(targets, target, &Drive::Target::name) == 0) return false;
        Tap(target);
        return true;
    }

    void Move() {
        targets = game->Targets();
        if (TapIfThere("StandIn.Complete")) return;
        if (CanTap("StandIn.Close")) return video == Video::Aborted ? Tap("StandIn.Close") : WatchVideo();
        if (Screen() == GameScreen::BoostMine && video == Video::Unavailable) DropAds();
        if (Screen() == GameScreen::GambleMineGame && Tutorial().IsInTutorial()) return Strike(false);
        if (Step() == 10) {
            TapIfThere(signsIn ? "UIGoogleLogin.ActionLogin" : "UIGoogleLogin.ActionCancel");
            return;
        }
        if (Step() == 8 && TapIfThere("UIMainscreen.ActionOpenPayoutScreen")) return;
        for (const std::string& target : Buttons)
            if (TapIfThere(target)) return;

        if (Screen() != GameScreen::MainScreen) return;
        for (int id : {TutorialController::TutorialMineId, TutorialController::TutorialGameMineId}) {
            // A watched video has ended the run, and its feedback is on the way.
            if (Step() == 5 && Slot(id).MineBoostCount > 0) return;
            if (Mine::Find(id)->tutorialArrow->IsShown()) TapIfThere(Target(id));
        }
    }

    const std::vector<std::string> Buttons{"UIPrivacyPolicy.ActionAccept",
                                           StepDialog,
                                           DynamicDialog,
                                           "UITutorialToolTippDialog.ActionOnToolTippTapped",
                                           "UIBoostMine.ActionBoost",
                                           "UIVideoBoost.ActionOnOk",
                                           "UIPayout.ActionClose",
                                           "UIPreOfferwall.ActionOnBackButtonTapped",
                                           "UIOfferwallVerification.ActionExit",
                                           "UIGambleMineIntro.ActionOk",
                                           "UIGambleMineFail.ActionClose"};
    std::vector<Drive::Target> targets;
    const Subscription stepListener =
        TutorialController::OnCurrentTutorialStepChanged.Subscribe([this](int step) { steps.push_back(step); });
    const Subscription taskListener = TutorialController::OnDynamicPreOfferwallTutorialStateChanged.Subscribe(
        [this](PreOfferwallType task, bool started) {
            if (started) taskTutorials.push_back(task);
        });
};

const std::vector<int> AllSteps{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};

TEST_F(FirstRunTest, OnAndroidItLeadsThroughEveryFeatureToTheSeasonAnnouncer) {
    signsIn = true;
    Begin();
    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);
    PlayToEnd();
    EXPECT_THAT(steps, ElementsAreArray(AllSteps));
    using enum PreOfferwallType;
    EXPECT_THAT(taskTutorials, ElementsAre(TapResearch, Ostrevel, VideoWall, FriendsInvite));
    EXPECT_EQ(OnDevice(), (sandbox::Balances{0, 1}));
    EXPECT_EQ(OnBackEnd(), OnDevice());
    EXPECT_FALSE(backEnd.Requests("googles/logins").empty());

    if (CanTap("StandIn.Close")) WatchVideo();
    EXPECT_TRUE(Sees("You're the boss now!"));
    Tap(DynamicDialog);
    WaitForScreen(GameScreen::SeasonChallengeAnnouncer);
}

TEST_F(FirstRunTest, OnIosItEndsAfterTheFirstGold) {
    options.platform = RuntimePlatform::Ios;
    Begin();
    PlayToEnd();
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 7, 14));
    EXPECT_TRUE(taskTutorials.empty());
}

TEST_F(FirstRunTest, WithPayoutsHiddenItSkipsThem) {
    backEnd.OverrideConfiguration(R"({"ValidateOffers": {"x": 1, "y": 1}})");
    Begin();
    PlayToEnd();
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

TEST_F(FirstRunTest, FeedbackThatComesAfterItsStepDoesNoHarm) {
    Begin();
    PlayUntil([] { return Slot(11).IsCanBeCollected; });
    Tap(Target(11));
    WaitForScreen(GameScreen::BoostFeedback);
    PlayToEnd();
}

TEST_F(FirstRunTest, OnlyTheMarkedMineAndButtonsReact) {
    Begin();
    PlayTo(4);
    for (const auto& target : game->Targets()) {
        const bool isMine = target.name.starts_with("Mine:") && target.name != Target(11);
        if (!isMine && (!target.name.starts_with("UIMainscreen.ActionOpen") || Contains(target.name, "Daily")))
            continue;
        Wait(0.3);
        game->Tap(target.point);
        ASSERT_EQ(Screen(), GameScreen::MainScreen) << target.name;
    }
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(backEnd.Requests("/actions").empty());
}

TEST_F(FirstRunTest, ATaskStartedAtTheBestOffersCountsAsProceeded) {
    Begin();
    PlayTo(13);
    Tap("UIOfferEntry.ActionStartOffer:Fyber");
    EXPECT_EQ(Step(), 14);
    EXPECT_THAT(Calls("Analytics", "SetOnceUserProperty").at(0).Print(),
                testing::AllOf(testing::HasSubstr("TutorialBestOffersAction"), testing::HasSubstr("proceeded")));
    Tap("StandIn.Close");
    PlayToEnd();
}

TEST_F(FirstRunTest, APlayerWhoCannotPayForTheGambleMineIsLetGo) {
    options.platform = RuntimePlatform::Ios;
    backEnd.OverrideConfiguration(R"({"StartCoinsIos": 10})");
    Begin();
    PlayUntil([&] { return Screen() == GameScreen::NotEnoughCoins; });
    EXPECT_FALSE(Tutorial().IsInTutorial());
}

class QuitTest : public FirstRunTest, public testing::WithParamInterface<int> {};

TEST_P(QuitTest, StartingAgainLeadsToTheEnd) {
    Begin();
    PlayTo(GetParam());
    WaitForReplies();
    Restart(3600);
    if (GetParam() < 13) {
        EXPECT_EQ(Step(), GetParam() < 10 ? 1 : std::min(GetParam(), 11));
        return PlayToEnd();
    }

    // The steps are over; what is left comes up as the player meets it.
    EXPECT_FALSE(Tutorial().IsInTutorial());
    TapMine(AvailableMine(true));
    Tap("UIGambleMineIntro.ActionOk");
    Strike(false);
    DropAds();
    Tap("UIGambleMineFail.ActionClose");
    Tap("UIMainscreen.ActionOpenOfferwall");
    Wait(0.5);
    PlayToEnd();
}

INSTANTIATE_TEST_SUITE_P(AtStep, QuitTest, testing::ValuesIn(AllSteps), testing::PrintToStringParamName());

}
