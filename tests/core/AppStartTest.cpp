/*
 * Starts the whole game against a test back end and follows what the start does with the player's
 * identity, the save and the privacy policy. Launch begins a start, with a preset save if one is
 * given, and the tests then wait for its end, a screen or a request. KillAndRestart plays a crash
 * and Restart an orderly quit, which shows what is written at once and what on leaving. The back
 * end numbers its players upwards, so an id tells whether an account was kept or registered anew.
 */
#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "support/GameTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

using Server = ServerCommunicationController;

class AppStart : public GameTest {
protected:
    std::vector<float> progress;
    int finishes = 0;
    Subscription onProgress =
        AppStartController::OnAppStartProgressChanged.Subscribe([this](float value) { progress.push_back(value); });
    Subscription onFinished = AppStartController::OnAppStartFinished.Subscribe([this] { ++finishes; });
};

TEST_F(AppStart, AFirstStartRegistersAndLeadsThroughThePrivacyPolicy) {
    Launch();
    EXPECT_EQ(Screen(), GameScreen::Loading);
    WaitUntilStarted();

    EXPECT_THAT(progress, ElementsAre(0.33f, 0.66f, 1.0f));
    EXPECT_EQ(GameState::Instance->UserIdFromServer, std::to_string(backEnd.NewestPlayer()));
    EXPECT_EQ(Server::Instance->ExternalIP, "127.0.0.1");
    EXPECT_THAT(backEnd.Requests("currency/standing"), IsEmpty());

    EXPECT_EQ(Screen(), GameScreen::PrivacyPolicy);
    Tap("UIPrivacyPolicy.ActionAccept");
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    EXPECT_EQ(TutorialController::Instance->CurrentTutorialStep(), 1);
}

TEST_F(AppStart, TheIdentityOutlivesAQuitAndACrash) {
    StartPastTutorial();
    const Json state = Store::GetJson("state");
    ASSERT_EQ(state.String("user_id_from_server"), std::to_string(backEnd.NewestPlayer()));
    // Set on the server without the game's knowledge: 77 coins in the store later prove that the
    // kept identity still signs in.
    backEnd.SetBalances(backEnd.NewestPlayer(), {77, 2});

    KillAndRestart();
    Restart();
    WaitForReplies();
    EXPECT_EQ(Store::GetJson("state"), state);
    // A second registration would have made a newer player than the stored one.
    EXPECT_EQ(std::to_string(backEnd.NewestPlayer()), GameState::Instance->UserIdFromServer);
    EXPECT_EQ(Store::GetInt("Coins"), 77);
}

TEST_F(AppStart, ACrashJustAfterTheTutorialKeepsTheAccount) {
    Launch();
    WaitUntilStarted();
    const std::string id = GameState::Instance->UserIdFromServer;
    TutorialController::Instance->SetCurrentTutorialStep(TutorialController::TutorialStepEnd);
    // Leaves room for what is written at once, but not for a later save.
    Wait(0.01);
    KillAndRestart();
    EXPECT_EQ(GameState::Instance->UserIdFromServer, id);
}

TEST_F(AppStart, ASaveFromTheEarlyTutorialIsWiped) {
    // A save at step 9 loses its gold, one at step 10 keeps its 5.
    for (const auto& [step, gold] : {std::pair{9, 0}, {10, 5}}) {
        Launch(Json::Object({{"TutorialStep", step}, {"Gold", 5}}));
        WaitUntilStarted();
        EXPECT_EQ(Store::GetInt("Gold"), gold) << "step " << step;
    }
}

// Older versions ended the tutorial at step 11. Once a save is converted, 11 is that step itself, so the finished step
// has to be stored along with the conversion.
TEST_F(AppStart, AnOlderVersionsFinishedTutorialStaysFinishedThroughACrash) {
    StartPastTutorial();
    Launch(Json::Object({{"TutorialStep", 11}, {"ConvertedSaveTo_v1_6_2", 0}}));
    WaitUntilStarted();
    ASSERT_FALSE(TutorialController::Instance->IsInTutorial());
    KillAndRestart();
    EXPECT_FALSE(TutorialController::Instance->IsInTutorial());
}

TEST_F(AppStart, OnlyDamageIsRepairedFromTheCopyOfTheAccount) {
    StartPastTutorial();
    // None of these values can be read, unlike a save that is merely old, so the account is
    // restored from its copy.
    Launch(Json::Object({{"TutorialStep", "?"}, {"state", "{"}, {"isRegisteredOnServer", "?"}}));
    WaitUntilStarted();
    EXPECT_FALSE(TutorialController::Instance->IsInTutorial());
    EXPECT_EQ(GameState::Instance->UserIdFromServer, "1");

    // Refused, then refused again when the next start tries it once more.
    backEnd.ForgetPasswords(1);
    Restart();
    Restart();
    Restart();
    // The third start has to stay with player 2, neither going back to 1 nor registering a third.
    EXPECT_EQ(GameState::Instance->UserIdFromServer, "2");

    // A readable step 9 is a save to be wiped, not damage, so the copy must not bring player 2
    // back.
    Launch(Json::Object({{"TutorialStep", 9}}));
    WaitUntilStarted();
    EXPECT_EQ(GameState::Instance->UserIdFromServer, "3");
}

TEST_F(AppStart, PausingBeforeTheLoadWritesNothing) {
    Launch(Json::Object({{"TutorialStep", 14}, {"state", R"({"device_id":"kept"})"}}));
    // Short enough that the save is not loaded yet; writing now would put other values over the
    // stored ones.
    Wait(0.05);
    // Nor does a record that is otherwise written as it changes.
    TutorialController::Instance->SetCurrentTutorialStep(TutorialController::TutorialStepWelcome);
    game->Pause();
    EXPECT_EQ(Store::GetInt("TutorialStep"), 14);
    EXPECT_EQ(Store::GetString("state"), R"({"device_id":"kept"})");
}

TEST_F(AppStart, WaitsForANetwork) {
    Launch();
    game->SetOnline(false);
    Wait(20);
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(game->Targets(), SizeIs(1));

    game->SetOnline(true);
    WaitUntilStarted();
    EXPECT_TRUE(Server::IsRegisteredOnServer());
}

TEST_F(AppStart, AForcedUpdateStopsIt) {
    backEnd.OverrideConfiguration(R"({"ForceUpdate": true})");
    Launch();
    WaitUntil([&] { return CanTap("UIForceUpdate.ActionOpenStore"); });
    // Longer than the 15 seconds after which a start gives up on a silent registration, so a start
    // that was merely slow would show.
    Wait(20);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(backEnd.NewestPlayer(), 0);
}

TEST_F(AppStart, GoesOnWithoutAnAccountWhateverFails) {
    struct Failure {
        const char* target;
        int status;
        const char* body = "";
    };
    const Failure failures[] = {
        {"balancing.json", 404},
        {"balancing.json", 200, R"({"data": "{'AgbUrl':'it's'}"})"},
        {"users", 403},
        {"users", 500},
        {"users", 200, R"({"data": {"user": )"},
        {"users", 200, R"({"data": {}})"},
        {"users", 200, R"({"data": {"user": {"id": "7"}}})"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(fmt::format("{} {} {}", failure.target, failure.status, failure.body));
        // The fixture lives through the whole loop, so the last failure is removed before the next
        // is set.
        backEnd.ClearFaults();
        backEnd.AnswerWith(failure.target, failure.status, failure.body);
        Launch();
        WaitForScreen(GameScreen::PrivacyPolicy, 5);
        EXPECT_FALSE(Server::IsRegisteredOnServer());
        // -9999 is the id of a game without an account. The reply that holds just the id 7 must
        // not be taken in part.
        EXPECT_EQ(GameState::Instance->UserIdFromServer, "-9999");
    }
    EXPECT_TRUE(Logged("Register of player was not possible!"));
}

TEST_F(AppStart, GivesUpOnASilentRegistrationAfter15SecondsButTakesALateAnswer) {
    backEnd.HoldBack("users");
    Launch();
    // A busy machine makes the start slower to get this far, so the 15 seconds count from the request in flight.
    WaitUntil([&] { return !backEnd.Requests("users").empty(); }, 60);
    const double sent = Clock::Elapsed();
    WaitForScreen(GameScreen::PrivacyPolicy, 30);
    EXPECT_NEAR(Clock::Elapsed() - sent, 15, 1);
    EXPECT_FALSE(Server::IsRegisteredOnServer());

    // The answer arrives after the start has gone on, and registers the player without another
    // start.
    backEnd.ClearFaults();
    WaitUntil(Server::IsRegisteredOnServer);
}

TEST_F(AppStart, ARejectedCredentialIsTriedOnceMoreAndThenReplacedInThatStart) {
    const int stranger = backEnd.AddPlayer("right");
    const Json state = Json::Object({{"user_id_from_server", std::to_string(stranger)}, {"password", "wrong"}});
    StartPastTutorial(Json::Object({{"isRegisteredOnServer", 1}, {"state", state.Print()}}));
    EXPECT_FALSE(Server::IsRegisteredOnServer());
    EXPECT_FALSE(game->Look().Flag("spinner"));

    // Counts afresh, since the start above has already finished once.
    finishes = 0;
    // This start tries the same credential again, is refused and registers a new player in the
    // same run.
    KillAndRestart();
    EXPECT_NE(backEnd.NewestPlayer(), stranger);
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(GameState::Instance->UserIdFromServer, std::to_string(backEnd.NewestPlayer()));
    EXPECT_EQ(finishes, 1) << "the features started once, for the new account";
}

TEST_F(AppStart, RewardChecksAreSpacedUnlessForced) {
    StartPastTutorial();
    backEnd.AddTransaction(backEnd.NewestPlayer(), "tapjoy", 50);
    // Leaves just the requests that follow, as the start may have sent its own.
    backEnd.ClearRequests();
    AppStartController::Instance->CheckReward(false);
    Wait(1);
    EXPECT_THAT(backEnd.Requests("offer/list"), IsEmpty());

    AppStartController::Instance->CheckReward(true);
    WaitForScreen(GameScreen::OfferReward, 5);
}

}
