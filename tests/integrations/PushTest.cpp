/*
 * Delivers push messages to the game and checks the screen they open, the reward they fetch and
 * the token that goes to the back end. A push can arrive while the game is still starting or once
 * it is running, and the tests cover both. Rewards are judged by the requests the back end
 * received, screens by what is showing.
 */
#include "core/AppStartController.h"
#include "integrations/IntegrationTest.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "mining/economy/Coins.h"
#include "platform/desktop/DesktopPush.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class Pushes : public IntegrationTest {
protected:
    void Open(const char* additionalData) { game->Push(Json::Parse(additionalData)); }
};
ON_BOTH_PLATFORMS(Pushes);

TEST_P(Pushes, OneThatStartsTheGameIsActedOnOnceTheStartIsOverAndNeverAgain) {
    StartPastTutorial();
    game->Quit();
    Launch();
    // Sent before the start is over, so both the gift and the screen have to be kept until then.
    Open(R"({"GiftCoins":"gift-1","OpenGameScreen":"Shop"})");
    WaitUntilStarted();
    EXPECT_EQ(Screen(), GameScreen::Shop);
    Wait(1.1);
    WaitForReplies();

    // Leaves the shop and reports the end of the start a second time. If the push were still
    // stored, the shop would replace Exit or a second reward request would go out.
    UI::UIController::Instance->OpenScreen(GameScreen::Exit);
    AppStartController::Instance->RefreshOnAppStartFinished();
    Wait(2);
    EXPECT_EQ(Screen(), GameScreen::Exit);
    EXPECT_THAT(backEnd.Requests("pushes/rewards"),
                ElementsAre(Field(&sandbox::ReceivedRequest::body, "push_id=gift-1")));
}

TEST_P(Pushes, TheScreenOfOneThatStartsTheGameWaitsUntilThePolicyIsAgreed) {
    Json preset = PastTutorial();
    // Overrides the finished tutorial's preset, so the start has to stop at the policy.
    preset.Set("AgreedPrivacyPolicyVersion", 0);
    Launch(preset);
    Open(R"({"GiftCoins":"gift-3","OpenGameScreen":"Shop"})");
    WaitUntilStarted();
    Wait(1.1);
    WaitForReplies();
    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);
    // The gift does not wait for the agreement; just the screen does.
    EXPECT_THAT(backEnd.Requests("pushes/rewards"), SizeIs(1));

    Tap("UIPrivacyPolicy.ActionAccept");
    Wait(0.5);
    EXPECT_EQ(Screen(), GameScreen::Shop);
}

TEST_P(Pushes, ARewardOpenedOnTheMainScreenIsFetchedAtOnce) {
    StartPastTutorial();
    backEnd.ClearRequests();
    // An empty id, an id that is a number instead of text, and a push without either key. None of
    // them may send a reward request, so the single one counted below belongs to gift-2.
    for (const char* useless : {R"({"GiftCoins":""})", R"({"GiftCoins":5,"OpenGameScreen":"Shop"})", "{}"})
        Open(useless);
    Open(R"({"GiftCoins":"gift-2"})");
    WaitUntil([&] { return std::ranges::count(Events(), "FinishedOffer") == 1; });
    EXPECT_THAT(backEnd.Requests("pushes/rewards"), SizeIs(1));
}

TEST_P(Pushes, AnyScreenThatOneOpensHasAWayOut) {
    StartPastTutorial();
    std::vector<std::string> refused;
    for (const GameScreen screen : EnumValues<GameScreen>()) {
        // Starting from a different screen makes the opening a change that the subscription can
        // hear, also for the main screen itself.
        const GameScreen before = screen == GameScreen::MainScreen ? GameScreen::Exit : GameScreen::MainScreen;
        UI::UIController::Instance->OpenScreen(before);
        bool opened = false;
        // Declared after the flag it writes to, so it is destroyed first at the end of each round.
        const Subscription heard = UI::UIController::OnPostGameScreenChanged.Subscribe([&](auto) { opened = true; });
        game->Push(Json::Object({{"OpenGameScreen", NameOf(screen)}}));
        Wait(1);
        WaitForReplies();
        if (!opened) refused.push_back(NameOf(screen));
        // Checked for refused screens as well: a push that is turned down must also leave
        // something to tap.
        EXPECT_THAT(game->Targets(), Not(IsEmpty())) << NameOf(screen);
    }
    EXPECT_THAT(refused,
                ElementsAre("Loading", "IabResult", "UiOverlayMessage", "GambleMineGame", "GambleMineGameIntro",
                            "GambleMineGameWin", "GambleMineGameFail", "GambleMineGameQuit", "None"));
}

TEST_P(Pushes, OnlyTheFirstRealTokenOnIosEarnsCoins) {
    StartPastTutorial();
    EXPECT_THAT(Calls("Push", "RegisterForPushNotifications"), SizeIs(IsIos() ? 0 : 1));
    // Goes through the permission screen with the given token and returns how many coins that
    // brought. The token has to be in place before the tap that asks for it.
    const auto coinsFor = [&](const char* token) {
        const int before = Coins::GetCoins();
        platform::DesktopPush::Instance->token = token;
        UI::UIController::Instance->OpenScreen(GameScreen::ActivateNotifications);
        Tap("UIActivateNotifications.ActionAskForPermission");
        RemoteNotificationController::Instance->ChangedNotificationSettings(true);
        Wait(0.1);
        WaitForReplies();
        return Coins::GetCoins() - before;
    };
    // The order matters: an empty token earns nothing and does not use up the reward, the first
    // real one earns 20 on iOS, and a different one later earns nothing more.
    EXPECT_EQ(coinsFor(""), 0);
    EXPECT_EQ(coinsFor("secret-1"), IsIos() ? 20 : 0);
    EXPECT_EQ(coinsFor(""), 0);
    // The empty token that came in between has not displaced the real one at the back end.
    EXPECT_THAT(backEnd.Requests("/device").back().body, HasSubstr("push_token=secret-1"));
    EXPECT_EQ(coinsFor("secret-2"), 0);
    EXPECT_FALSE(Logged("secret-"));
}

}
