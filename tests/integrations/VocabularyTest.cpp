// The dashboards and push segments are built on exact names, odd spellings included. Each feature is played once here
// to see that it reports under its own.

#include "core/AppStartController.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/shop/IABController.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "support/MiningTest.h"

using namespace Tallowfen;
using namespace testing;

namespace {

// Turns recorded analytics events and push tags into plain strings, so that a test can play a
// feature and compare everything it reported with a list of patterns.
class Vocabulary : public MiningTest {
protected:
    // Events as name{properties}, tags as key=value and deleted tags as -key.
    std::vector<std::string> Reported() {
        std::vector<std::string> reported;
        for (const Json& event : Calls("Analytics", "LogEvent")) {
            // Single quotes keep the patterns free of escapes: an event with the properties
            // {"coins":"0"} reads GambleGameQuit{'coins':'0'}.
            reported.push_back(event.String("name") + Replace(event["properties"].Print(), "\"", "'"));
        }
        for (const Json& tag : Calls("Push", "SendTag")) {
            reported.push_back(tag.String("key") + "=" + tag.String("value"));
        }
        for (const Json& tag : Calls("Push", "DeleteTag")) reported.push_back("-" + tag.String("key"));
        return reported;
    }

    // The patterns are regular expressions that must match a whole entry, so a bare name such as
    // GambleGameFail allows no properties after it. Order does not matter, and further entries do
    // no harm.
    void ExpectReported(std::initializer_list<std::string> patterns) {
        const auto reported = Reported();
        for (const std::string& pattern : patterns) {
            // Braces are escaped here so that they stand for themselves. A pattern therefore can't
            // use them to give a number of repetitions.
            EXPECT_THAT(reported, Contains(MatchesRegex(Replace(Replace(pattern, "{", "\\{"), "}", "\\}"))));
        }
        // Every milestone sent so far needs a token; with no milestones at all this passes.
        EXPECT_THAT(Calls("Attribution", "TrackEvent"),
                    Each(Truly([](const Json& event) { return !event.String("token").empty(); })));
    }

    void Find(const std::string& target) {
        // The target may lie outside the visible part, so it is brought into view before the tap.
        DragTo(target);
        Tap(target);
    }
};

TEST_F(Vocabulary, OfMining) {
    StartPastTutorial();
    const int mine = StartRun();
    TapMine(mine);
    Tap("UIBoostMine.ActionBoost");
    WatchVideo();
    Tap("UIVideoBoost.ActionOnClose");
    // Passes the ten minutes at once, so that the boosted run is over when the mine is tapped
    // again.
    game->Skip(600);
    Wait(2);
    TapMine(mine);
    IABController::Instance->ApplyItem("brackwend.pickaxe.steel");

    ExpectReported({"EarnGoldStart", "StartedVideoAd{'Source':'IncreaseMiningProgress'}", "MinerBoost1",
                    "-ManyWorkingMinersButNoBoost", "IABPurchase{'ProductId':'brackwend.pickaxe.steel'}",
                    "Purchase=Completed"});
    // The patterns above would be content with one such event, so the number is checked
    // separately.
    EXPECT_THAT(Reported(), Contains("EarnGoldEnd").Times(2));
}

TEST_F(Vocabulary, OfTheGambleMine) {
    // Both overrides come before the start, so the configuration the game receives already
    // contains them.
    backEnd.OverrideConfiguration(R"({"gambleMineSetupAndroid": {"GambleGoldChunkHighIncreaseChance1ToX": 2,
        "GambleGoldChunkLowIncreaseRange": 25, "GambleGoldChunkHighIncreaseRange": 26}})");
    // Without offers there is no survey sign, which a tap on the farthest mines can graze.
    backEnd.OverrideConfiguration(R"({"PreOfferwallOfferAreasAndroid": []})");
    StartPastTutorial();
    Own(100, 1);
    // A round ends in one of three ways, lost, left or won, so each needs a game of its own, and
    // each begins again from the main screen.
    const auto begin = [&] {
        DropAds();
        Ui().OpenScreen(GameScreen::MainScreen);
        TapMine(AvailableMine(true));
        Tap("UIGambleMineIntro.ActionOk");
        Wait(1.1);
    };
    begin();
    // One miss is enough to lose.
    Strike(false);
    WaitForScreen(GameScreen::GambleMineGameFail);

    begin();
    // Leaves before the first strike, which is why the quit is expected with exactly 0 coins. The
    // win below accepts any amount.
    Tap("UIGambleMineGame.ActionClose");
    Tap("UIGambleMineQuit.ActionOk");
    WaitForScreen(GameScreen::MainScreen);
    Wait(3);

    begin();
    // Four hits in a row win the game.
    for (int hit = 0; hit < 4; ++hit) Strike(true);
    WaitForScreen(GameScreen::GambleMineGameWin);
    ExpectReported({"GambleGameFail", "GambleGameWon{'coins':'[0-9]+'}", "GambleGameQuit{'coins':'0'}"});
}

TEST_F(Vocabulary, OfOffers) {
    StartPastTutorial();
    // Both objects report StageSign as their source, also the chest, and differ in the offer type.
    for (const char* object : {"Chest", "Sign"}) {
        Find(object);
        Wait(2);
        if (CanTap("StandIn.Close")) Tap("StandIn.Close");
        WaitForReplies();
        Ui().OpenScreen(GameScreen::MainScreen);
    }
    Tap("UIMainscreen.ActionOpenOfferwall");
    Find("UIOfferEntry.ActionSkipAppOfTheDayOffer");
    Find("UIOfferEntry.ActionStartOffer:VideoWall");
    // The interstitial comes up with some delay and covers the video wall, so it has to be closed
    // before the next tap.
    WaitUntil([&] { return CanTap("StandIn.Close"); });
    Tap("StandIn.Close");
    Tap("UIVideoWall.ActionOnContinueTapped");
    Tap("UIVideoEntry.ActionShowVideo:0");
    WatchVideo();

    // Rewards are credited at the back end under its own type names and come to the game with the
    // check below. The ostrevel one gives two entries, a FinishedOffer and an OstrevelOffer that
    // carries "level3".
    for (const char* type : {"ostrevel", "daily_reward", "fyber_video_wall"}) {
        backEnd.AddTransaction(backEnd.NewestPlayer(), type, 10, "level3");
    }
    AppStartController::Instance->CheckReward(true);
    WaitForReplies();

    ExpectReported({"OfferSelected{'OfferType':'FyberGames','Source':'StageSign'}",
                    "OfferSelected{'OfferType':'TapResearch','Source':'StageSign'}",
                    "OfferSelected{'OfferType':'VideoWall','Source':'PreOfferwall'}", "AppOfTheDay=Skipped",
                    "StartedInterstitialAd{'Source':'VideoWallUsage'}", "VideoWall=ShowVideo", "VideoWall=Completed",
                    "FinishedOffer{'Type':'ostrevel'}", "OstrevelOffer{'Level':'level3'}", "-DailyReward",
                    "DailyReward=06.01.2027"});
}

TEST_F(Vocabulary, OfTheWheel) {
    StartPastTutorial();
    DropAds();
    Tap("UIWheelOfFortuneButton.ActionOpenWheelOfFortune");
    Tap("UIWheelOfFortune.ActionSpin");
    // Gives the wheel time to begin; otherwise the next wait could end before it turns.
    Wait(1);
    WaitUntil([] { return !Ui().panelWheelOfFortune->Get<Corvask::UI::UIWheelOfFortune>()->IsSpinning(); });
    Tap("UIWheelOfFortune.ActionClose");

    // The prize is left to chance, so the patterns fix the form alone: Gold_x5 and Coins_x20 would
    // both do.
    ExpectReported({"OfferSelected{'OfferType':'WheelOfFortune','Source':'MainStageButton'}",
                    "WheelOfFortuneSpin{'SpinType':'\\w+'}",
                    "WheelOfFortuneReward{'Reward':'(Coins|Gold)_x[0-9]+','SpinType':'\\w+','UserProfit':true}",
                    "WheelOfFortuneClosed{'HasSpinnedWheel':true,'NextSpinType':'\\w+','ExitReason':'CloseButton',"
                    "'HasEnoughCurrencyLeft':true}"});
}

TEST_F(Vocabulary, OfPayoutsAndTheSeason) {
    // The preset challenge id 7 must come back in both season events.
    StartPastTutorial(Json::Object({{"UserName", "nora"}, {"SeasonChallengeId", 7}}));
    Tap("UISeasonChallengeButton.ActionOpenSeasonChallenge");
    // The join button needs the agreement first, so the toggle comes before it.
    Tap("Toggle:AgreeToCop");
    Tap("UIWeeklyRaffle.ActionJoinChallenge");
    WaitForReplies();
    Tap("UIWeeklyRaffle.ActionOpenFriendInvitePage");
    Tap("UIWeeklyRaffle.ActionNativeShare");

    backEnd.SetBalances(backEnd.NewestPlayer(), {20, 1200});
    // The device gets the same 1200 gold as the back end, so the payout can be opened at once and
    // a later standing changes nothing.
    BalanceLedger::SetGoldFromServer(1200, ServerCommunicationController::NumberRequest());
    // Used twice, because the request and the rejected offer are separate visits to the payout
    // screen, each with a dialog to confirm.
    const auto openPayouts = [&] {
        Ui().OpenScreen(GameScreen::MainScreen);
        Tap("UIMainscreen.ActionOpenPayoutScreen");
        Tap("UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped");
    };
    openPayouts();
    Tap("UIPayoutEntry.ActionStartPayoutRequest:0");
    Fill("Input:Email", "nora@example.com");
    Tap("UIMailPopUp.ActionSendRequest");
    Tap("UIPayoutFeedback.ActionClose");
    // The first payout has been sent by now, and this second visit leads to the gold offer that is
    // turned down.
    openPayouts();
    Tap("UIPayoutSafeOffer.ActionRejectGoldSafeOffer");

    // Names are compared letter by letter, so the spelling of the join event has to stay as it is.
    ExpectReported({"SeasionChallengeJoin{'SeasonChallengeId':7}",
                    "SeasonChallengeShareAction{'ShareType':'NativeShare','SeasonChallengeId':7}",
                    "Payout{'IsPayingUser':false}", "PayoutRequested{'PayoutValue':'5'}",
                    "PayoutGoldSafeOffer{'Accepted':false}"});
}

}
