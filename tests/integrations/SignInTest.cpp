#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/IntegrationTest.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "platform/desktop/DesktopSignIn.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

using Server = ServerCommunicationController;

class SigningIn : public IntegrationTest {
protected:
    void PressSignInButton() {
        UI::UIController::Instance->OpenScreen(GameScreen::FriendsInvite);
        Tap("UIGoogleLoginButton.ActionLogin");
    }
    void SignIn() {
        PressSignInButton();
        Tap("StandIn.Complete");
        WaitForReplies();
    }
    void ReachTheTutorialsOffer() {
        // A saved state at step 10 with the policy agreed, so the start leads straight to the
        // sign-in offer.
        Launch(Json::Object({{"AgreedPrivacyPolicyVersion", 1}, {"TutorialStep", 10}}));
        WaitUntilStarted();
    }
    // As a proxy might answer: the run drops its registration, and the next requests go without a credential.
    void RefuseOnce() {
        backEnd.AnswerOnceWith("currency/standing", 403);
        Server::Instance->GetCurrencyStanding();
        WaitForReplies();
        // A failed assertion here leaves just this helper, not the test that called it.
        ASSERT_FALSE(Server::IsRegisteredOnServer());
    }
    static std::string UserId() { return GameState::Instance->UserIdFromServer; }
    // Takes the first event of the run, so nothing may be logged before the tutorial's answer.
    std::string TutorialAnswer() { return Calls("Analytics", "LogEvent").at(0)["properties"].String("state"); }
};
ON_BOTH_PLATFORMS(SigningIn);

TEST_P(SigningIn, ASecondInstallIsSwitchedToTheFirstOnesAccount) {
    StartPastTutorial();
    const int first = backEnd.NewestPlayer();
    SignIn();
    // Set after the sign-in and unlike a new player's balance, so 321 coins on the second install
    // show that it took over the first account.
    backEnd.SetBalances(first, {321, 2});

    options.dataFolder = folder.path / "second";
    StartPastTutorial();
    // Makes sure that the second install registered a player of its own; otherwise there would be
    // nothing to switch.
    ASSERT_NE(backEnd.NewestPlayer(), first);
    SignIn();
    WaitUntil([] { return Coins::GetCoins() == 321; });
    EXPECT_EQ(Gold::GetGold(), 2);
    EXPECT_EQ(Args("Analytics", "SetUserId", "userId").back(), std::to_string(first));

    // The next start signs in by itself, with the credential of the switch.
    backEnd.ClearRequests();
    // After a kill without a button press, a single login request shows that the start sent it by
    // itself.
    KillAndRestart();
    WaitForReplies();
    EXPECT_EQ(GameState::Instance->UserIdFromServer, std::to_string(first));
    EXPECT_THAT(backEnd.Requests("googles/logins"), SizeIs(1));
    UI::UIController::Instance->OpenScreen(GameScreen::FriendsInvite);
    EXPECT_TRUE(Sees("Signed in"));
    EXPECT_FALSE(CanTap("UIGoogleLoginButton.ActionLogin"));
}

TEST_P(SigningIn, AfterARefusalASignInHandsOverTheAccountWithAFewRequests) {
    StartPastTutorial();
    const std::string first = UserId();
    SignIn();

    options.dataFolder = folder.path / "second";
    StartPastTutorial();
    const int second = backEnd.NewestPlayer();
    // The second install loses its registration before it signs in, so the login must restore a
    // registration and change the account in one go.
    RefuseOnce();
    backEnd.ClearRequests();
    SignIn();
    // Long enough for a login that sets off another login, or a standing that sets off another, to
    // show in the counts.
    Wait(20);
    EXPECT_THAT(backEnd.Requests("googles/logins"), SizeIs(1));
    // The switch's standing goes out beside the offers and the configuration, so one more follows once all are back.
    EXPECT_THAT(backEnd.Requests("currency/standing"), SizeIs(2));
    EXPECT_THAT(backEnd.Requests("config"), SizeIs(1));
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(UserId(), first);

    // The credential that was refused belonged to the account that the sign-in replaced.
    for (int start = 0; start < 2; ++start) {
        KillAndRestart();
        WaitForReplies();
        EXPECT_TRUE(Server::IsRegisteredOnServer());
        EXPECT_EQ(UserId(), first);
        EXPECT_EQ(backEnd.NewestPlayer(), second) << "nobody registered";
    }
}

TEST_P(SigningIn, ABackEndThatCallsEveryLoginASwitchIsAskedOnceARun) {
    StartPastTutorial();
    const std::string player = UserId();
    // Built before the refusal, while the device still holds the id and password that it reads.
    // The doubled braces are single ones after formatting: for player 7 the answer ends in
    // "user":{"id":7}}}. It claims a switch but names the same account, which could otherwise lead
    // to login after login.
    backEnd.AnswerWith("googles/logins", 200,
                       fmt::format(R"({{"data":{{"user_changed":1,"auth":"{}","user":{{"id":{}}}}}}})",
                                   GameState::Instance->Password(), player));
    RefuseOnce();
    backEnd.ClearRequests();
    SignIn();
    Wait(20);
    EXPECT_THAT(backEnd.Requests("googles/logins"), SizeIs(1));
    EXPECT_THAT(backEnd.Requests("currency/standing"), SizeIs(2));
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(UserId(), player);

    // Now the answer names the account that the device holds, which is no switch.
    backEnd.ClearRequests();
    KillAndRestart();
    Wait(20);
    EXPECT_THAT(backEnd.Requests("googles/logins"), SizeIs(1));
    EXPECT_THAT(backEnd.Requests("currency/standing"), SizeIs(2)) << "the start's own, and one after all is back";
    EXPECT_EQ(UserId(), player);
}

TEST_P(SigningIn, CancellingEndsAfterASecondAttemptAndSendsNothing) {
    StartPastTutorial();
    platform::DesktopSignIn::Instance->servicesAvailable = false;
    PressSignInButton();
    Tap("StandIn.Close");
    // Closing the first dialog brings a second attempt, and no third.
    EXPECT_THAT(Calls("SignIn", "Start"), SizeIs(2));

    PressSignInButton();
    // Leaves by the back button this time. The dialog must be gone with it, and the main screen
    // must show.
    game->Back();
    WaitForReplies();
    EXPECT_FALSE(CanTap("StandIn.Close"));
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    EXPECT_THAT(backEnd.Requests("googles/logins"), IsEmpty());
}

// Only Android's tutorial has this step.
using TutorialSignIn = SigningIn;
// The alias names the same fixture, but the test framework goes by the name written in the macro,
// so these tests form a suite of their own and run without iOS.
INSTANTIATE_TEST_SUITE_P(, TutorialSignIn, Values(RuntimePlatform::Android));

TEST_P(TutorialSignIn, AcceptingMovesOn) {
    ReachTheTutorialsOffer();
    Tap("UIGoogleLogin.ActionLogin");
    Tap("StandIn.Complete");
    Wait(0.2);
    EXPECT_EQ(TutorialController::Instance->CurrentTutorialStep(), 11);
    EXPECT_EQ(TutorialAnswer(), "agreed");
    EXPECT_TRUE(HasUserProperty("TutorialGooglePlayLogin", "SuccessfullConnected"));
}

TEST_P(TutorialSignIn, DecliningMovesOn) {
    ReachTheTutorialsOffer();
    Tap("UIGoogleLogin.ActionCancel");
    Wait(0.2);
    EXPECT_EQ(TutorialController::Instance->CurrentTutorialStep(), 11);
    // Declining reaches step 11 just as accepting does; the two differ in the event's state and
    // the user property.
    EXPECT_EQ(TutorialAnswer(), "skipped");
    EXPECT_TRUE(HasUserProperty("TutorialGooglePlayLogin", "Skipped"));
}

}
