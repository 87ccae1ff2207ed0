/*
 * Checks how screens, overlays, spinners and flying effects replace one another, and which
 * addresses the buttons open. Most tests start past the tutorial in the fixture's constructor,
 * then open screens through the controller and tap as a player would. They observe the outcome
 * through events, the panels, what the player sees and the recorded platform calls. The timed
 * tests depend on the exact sum of their waits.
 */
#include "core/Balancing.h"
#include "core/GameState.h"
#include "offers/feedback/UIOfferwallVerification.h"
#include "rewards/invites/UIFriendsInvite.h"
#include "rewards/payout/UIPayout.h"
#include "rewards/season/SeasonScreen.h"
#include "support/GameTest.h"
#include "ui/UIAppRating.h"
#include "ui/UIController.h"
#include "ui/UIForceUpdate.h"
#include "ui/UIMainscreen.h"
#include "ui/UINamePopUp.h"

namespace {

using Corvask::UI::UIOverlayMessage;
using Tallowfen::Balancing;
using Tallowfen::UI::UIController;
using testing::ElementsAre;
using enum Tallowfen::UI::GameScreen;

struct ScreenSwitcher : GameTest {
    ScreenSwitcher() { StartPastTutorial(); }
    UIController& Ui() { return *UIController::Instance; }
    void ShowMessage(UIOverlayMessage::Type type) {
        // The current screen is passed along as the one to return to, so the screen has to be
        // opened before the message is shown.
        Ui().OpenOverlayMessage({"Server.Error.Title", "Server.Error.Desc", "Server.Error.Button", Screen(), type});
    }
};

TEST_F(ScreenSwitcher, TellsOfAChangeOnceAndOfEveryOpening) {
    std::vector<std::string> heard;
    const auto changed = UIController::OnGameScreenChanged.Subscribe([&](GameScreen screen) {
        // The panel's state at the moment of the event shows the order: FriendsInvite is announced
        // while its panel is still hidden.
        heard.push_back(NameOf(screen) + (Ui().panelFriendsInvite->IsShown() ? " shown" : " hidden"));
    });
    const auto opened = UIController::OnPostGameScreenChanged.Subscribe(
        [&](GameScreen screen) { heard.push_back("after " + NameOf(screen)); });
    // Put up beforehand to show that opening a screen takes it away.
    Ui().ShowWaitingSpinner();
    Ui().OpenScreen(FriendsInvite);
    Ui().OpenScreen(FriendsInvite);
    EXPECT_FALSE(game->Look().Flag("spinner"));
    Ui().OpenScreen(FriendInviteSuccessful);
    // The second opening of the same screen brings only the later event. Asking for
    // FriendInviteSuccessful ends on the main screen, and that is the name both events carry.
    EXPECT_THAT(heard, ElementsAre("FriendsInvite hidden", "after FriendsInvite", "after FriendsInvite",
                                   "MainScreen hidden", "after MainScreen"));
}

TEST_F(ScreenSwitcher, AnInfoReturnsToItsScreenAndAnErrorLeadsHome) {
    Ui().OpenScreen(FriendsInvite);
    ShowMessage(UIOverlayMessage::Type::Info);
    EXPECT_TRUE(Ui().panelFriendsInvite->IsShown());
    Tap("UIOverlayMessage.ActionClose");
    EXPECT_EQ(Screen(), FriendsInvite);

    ShowMessage(UIOverlayMessage::Type::ErrorMessage);
    // An error hides the screen beneath as soon as it is shown, not when it is closed; the info
    // above left it in place.
    EXPECT_FALSE(Ui().panelFriendsInvite->IsShown());
    Tap("UIOverlayMessage.ActionClose");
    EXPECT_EQ(Screen(), MainScreen);
}

TEST_F(ScreenSwitcher, TheBackKeyAsksBeforeQuittingAndOnlyOnTheMainScreen) {
    Ui().OpenScreen(FriendsInvite);
    game->Back();
    EXPECT_EQ(Screen(), FriendsInvite);
    Ui().OpenScreen(MainScreen);
    game->Back();
    Tap("UIExit.ActionCancel");
    // The second press only brings the question up again after the cancel; quitting takes the tap
    // on exit.
    game->Back();
    EXPECT_FALSE(game->HasQuit());
    Tap("UIExit.ActionExit");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(ScreenSwitcher, TheWatchdogBringsThePanelBackUntilTheNetworkIs) {
    const std::string reconnect = "UINoInternetConnection.ActionReconnect";
    game->SetOnline(false);
    Ui().ShowNoInternetConnection(true);
    // Still offline, so the panel has to stay up for the second tap to reach it.
    Tap(reconnect);
    game->SetOnline(true);
    Tap(reconnect);
    Wait(7);
    EXPECT_FALSE(CanTap(reconnect));
    game->SetOnline(false);
    // Nothing asks for the panel this time: losing the network is enough to bring it back within
    // these four seconds.
    Wait(4);
    EXPECT_TRUE(CanTap(reconnect));
}

TEST_F(ScreenSwitcher, ShowingTheTimedSpinnerAgainRestartsItsTime) {
    Ui().ShowWaitingSpinnerWithHide();
    Wait(1.5);
    Ui().ShowWaitingSpinnerWithHide();
    // Now 3.4 seconds after the first showing but 1.9 after the second. The spinner is still up,
    // so its time was counted anew, and it has to end before 2.1.
    Wait(1.9);
    EXPECT_TRUE(game->Look().Flag("spinner"));
    Wait(0.2);
    EXPECT_FALSE(game->Look().Flag("spinner"));
}

TEST_F(ScreenSwitcher, ANewFlyingEffectReplacesOnlyOneOfItsOwnKindAndLastsTwoSeconds) {
    const auto launch = [&](void (UIController::*show)(Vec3)) {
        (Ui().*show)({});
        // The newest child of the root is taken to be the effect just launched, so nothing else
        // may be added in between. The handle turns false once its node is gone.
        return Handle<Node>(*Application::Root().Children().back());
    };
    const auto first = launch(&UIController::ShowCoinFxAnimation);
    const auto gold = launch(&UIController::ShowGoldFxAnimation);
    Wait(1.5);
    const auto second = launch(&UIController::ShowCoinFxAnimation);
    // At 1.6 seconds the first coin effect is gone before its time, replaced by the second, while
    // the gold one of the same age lives on.
    Wait(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(gold);
    // At 3.3 seconds the gold effect is past its two seconds, but the second coin effect is only
    // 1.8 old. The last wait takes that one to 2.2.
    Wait(1.7);
    EXPECT_FALSE(gold);
    EXPECT_TRUE(second);
    Wait(0.4);
    EXPECT_FALSE(second);
}

TEST_F(ScreenSwitcher, TheNamePopUpKeepsTheLastValidName) {
    auto& popup = *Ui().GetNode().GetInChildren<Tallowfen::UI::UINamePopUp>();
    popup.GetNode().SetActive(true);
    // In front of the other panels, so that taps reach its field and button.
    popup.GetNode().MoveToFront();
    // An invalid name follows the valid one on purpose: it must disable the button without
    // overwriting the name that was kept.
    for (const auto& [name, valid] : {std::pair{"ab", false}, {"Digger_7", true}, {"_abc", false}}) {
        Fill("Input:Name", name);
        EXPECT_EQ(CanTap("UINamePopUp.ActionSetName"), valid) << name;
    }
    EXPECT_EQ(popup.userName, "Digger_7");
}

TEST_F(ScreenSwitcher, OnlyAGoodRatingLeadsToTheStore) {
    std::vector<int> leftWith;
    const auto left = UIAppRating::OnUserLeftForAppRating.Subscribe([&](int stars) { leftWith.push_back(stars); });
    for (const char* star : {"UIAppRating.ActionOnStar3Click", "UIAppRating.ActionOnStar4Click"}) {
        Ui().ShowRating(true);
        Tap(star);
        Tap("UIAppRating.ActionEvaluateRating");
    }
    // Both ratings start an intent, in the order tapped: three stars lead to a mail, four to the
    // store page. Only the four is reported as leaving for a rating.
    const auto intents = Calls("Device", "StartIntent");
    ASSERT_EQ(intents.size(), 2);
    EXPECT_EQ(intents[0].String("mimeType"), "message/rfc822");
    EXPECT_EQ(intents[1].String("uri"), backEnd.BaseUrl() + "pages/store");
    EXPECT_THAT(leftWith, ElementsAre(4));
    EXPECT_TRUE(GameState::Instance->IsRated());
}

using Openers = GameTest;

// Every address that the configuration gives is opened only as a web or store address.
TEST_F(Openers, AConfiguredAddressOpensOnlyWhenItIsAWebOne) {
    // Set before the start, as the game is built from these options.
    options.settings.Set("ForceUpdateUrl", "javascript:alert(document.cookie)");
    backEnd.OverrideConfiguration(R"json({"AgbUrl": "javascript:alert(1)"})json");
    StartPastTutorial();
    // The address arrives unchanged, so it is the opening that must refuse it, not the loading.
    ASSERT_EQ(Balancing::Instance->AgbUrl, "javascript:alert(1)");

    // The buttons' actions, called as a tap would, past any tutorial hint that covers them.
    const auto& ui = *UIController::Instance;
    const std::function<void()> openers[] = {
        [&] { ui.panelPayOut->GetInChildren<Tallowfen::UI::UIPayout>()->ActionOpenAGBs(); },
        [&] { ui.panelPayOut->GetInChildren<Tallowfen::UI::UIPayout>()->ActionOpenImprint(); },
        [&] { ui.panelFriendsInvite->GetInChildren<Tallowfen::UI::UIFriendsInvite>()->ActionOnQuestionTapped(); },
        [&] { ui.panelMainscreen->GetInChildren<Tallowfen::UI::UIMainscreen>()->ActionOpenSupport(); },
        [&] {
            ui.panelOfferwallVerification->GetInChildren<Tallowfen::UI::UIOfferwallVerification>()->ActionSupport();
        },
        [&] {
            ui.panelSeasonChallenge->GetInChildren<Tallowfen::UI::SeasonScreen>()
                ->ActionOpenConditionsOfParticipation();
        },
    };
    const auto opened = [&](const std::string& address) {
        auto& config = *Balancing::Instance;
        // Written straight into the loaded configuration, which spares a restart for each address.
        for (std::string* field : {&config.AgbUrl, &config.ImprintUrl, &config.SupportUrl, &config.FacebookSupportUrl,
                                   &config.SeasonChallengeConditionOfParticipationUrl})
            *field = address;
        // Leaves only this round's openings to be counted below.
        ForgetHistory();
        for (const auto& open : openers) open();
        // Its address comes from the settings and is not among the fields above, so it keeps the
        // script address in every round and must never add to the count.
        ui.panelForceUpdate->GetInChildren<UIForceUpdate>()->ActionOpenStore();
        return Calls("Device", "OpenUrl").size();
    };
    EXPECT_EQ(opened("javascript:alert(1)"), 0u);
    EXPECT_EQ(opened("file:///etc/passwd"), 0u);
    // One opening for each of the six listed actions, and none from the store button.
    EXPECT_EQ(opened("https://example.com/terms"), std::size(openers));
}

}
