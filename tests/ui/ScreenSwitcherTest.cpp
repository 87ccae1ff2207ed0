#include "core/GameState.h"
#include "support/GameTest.h"
#include "ui/UIAppRating.h"
#include "ui/UIController.h"
#include "ui/UINamePopUp.h"

namespace {

using Corvask::UI::UIOverlayMessage;
using Tallowfen::UI::UIController;
using testing::ElementsAre;
using enum Tallowfen::UI::GameScreen;

struct ScreenSwitcher : GameTest {
    ScreenSwitcher() { StartPastTutorial(); }
    UIController& Ui() { return *UIController::Instance; }
    void ShowMessage(UIOverlayMessage::Type type) {
        Ui().OpenOverlayMessage({"Server.Error.Title", "Server.Error.Desc", "Server.Error.Button", Screen(), type});
    }
};

TEST_F(ScreenSwitcher, TellsOfAChangeOnceAndOfEveryOpening) {
    std::vector<std::string> heard;
    const auto changed = UIController::OnGameScreenChanged.Subscribe([&](GameScreen screen) {
        heard.push_back(NameOf(screen) + (Ui().panelFriendsInvite->IsShown() ? " shown" : " hidden"));
    });
    const auto opened = UIController::OnPostGameScreenChanged.Subscribe(
        [&](GameScreen screen) { heard.push_back("after " + NameOf(screen)); });
    Ui().ShowWaitingSpinner();
    Ui().OpenScreen(FriendsInvite);
    Ui().OpenScreen(FriendsInvite);
    EXPECT_FALSE(game->Look().Flag("spinner"));
    Ui().OpenScreen(FriendInviteSuccessful);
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
    game->Back();
    EXPECT_FALSE(game->HasQuit());
    Tap("UIExit.ActionExit");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(ScreenSwitcher, TheWatchdogBringsThePanelBackUntilTheNetworkIs) {
    const std::string reconnect = "UINoInternetConnection.ActionReconnect";
    game->SetOnline(false);
    Ui().ShowNoInternetConnection(true);
    Tap(reconnect);
    game->SetOnline(true);
    Tap(reconnect);
    Wait(7);
    EXPECT_FALSE(CanTap(reconnect));
    game->SetOnline(false);
    Wait(4);
    EXPECT_TRUE(CanTap(reconnect));
}

TEST_F(ScreenSwitcher, ShowingTheTimedSpinnerAgainRestartsItsTime) {
    Ui().ShowWaitingSpinnerWithHide();
    Wait(1.5);
    Ui().ShowWaitingSpinnerWithHide();
    Wait(1.9);
    EXPECT_TRUE(game->Look().Flag("spinner"));
    Wait(0.2);
    EXPECT_FALSE(game->Look().Flag("spinner"));
}

TEST_F(ScreenSwitcher, ANewFlyingEffectReplacesOnlyOneOfItsOwnKindAndLastsTwoSeconds) {
    const auto launch = [&](void (UIController::*show)(Vec3)) {
        (Ui().*show)({});
        return Handle<Node>(*Application::Root().Children().back());
    };
    const auto first = launch(&UIController::ShowCoinFxAnimation);
    const auto gold = launch(&UIController::ShowGoldFxAnimation);
    Wait(1.5);
    const auto second = launch(&UIController::ShowCoinFxAnimation);
    Wait(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(gold);
    Wait(1.7);
    EXPECT_FALSE(gold);
    EXPECT_TRUE(second);
    Wait(0.4);
    EXPECT_FALSE(second);
}

TEST_F(ScreenSwitcher, TheNamePopUpKeepsTheLastValidName) {
    auto& popup = *Ui().GetNode().GetInChildren<Tallowfen::UI::UINamePopUp>();
    popup.GetNode().SetActive(true);
    popup.GetNode().MoveToFront();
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
    const auto intents = Calls("Device", "StartIntent");
    ASSERT_EQ(intents.size(), 2);
    EXPECT_EQ(intents[0].String("mimeType"), "message/rfc822");
    EXPECT_EQ(intents[1].String("uri"), backEnd.BaseUrl() + "pages/store");
    EXPECT_THAT(leftWith, ElementsAre(4));
    EXPECT_TRUE(GameState::Instance->IsRated());
}

}
