/*
 * Covers what GameState keeps of a player: the stored record, the rating and the password. The
 * record tests need just a Runtime and load their text directly, while the others play a started
 * game against the test back end.
 */
#include "core/GameState.h"

#include "core/Helpers.h"
#include "mining/economy/Gold.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

// Needs a live Runtime. The record goes into the store before the component is added, so the load
// finds it.
void Load(const std::string& record) {
    Store::SetString("state", record);
    Application::Root().Add<GameState>().LoadValues();
}

TEST(GameStateRecord, KeepsItsFormat) {
    const std::string record =
        R"({"device_id":"d","user_id_from_server":"7","password":"p","lastRatedAppVersion":"1.8.5",)"
        R"("RateAppRewardReceived":true,"CoinsForVantorelReceived":true,"CoinsForGlimmerduneReceived":false,)"
        R"("CoinsForFennacleReceived":true,"CoinsForLovooReceived":false,"CoinsForABCMouseReceived":true,)"
        R"("isSoundOff":true})";
    Runtime runtime;
    Load(record);
    // Emptying the store makes sure that the text compared below was written by SaveValues, with
    // the keys in the same order.
    Store::DeleteAll();
    GameState::Instance->SaveValues();
    EXPECT_EQ(Store::GetString("state"), record);
}

TEST(GameStateRecord, ARatingLastsForGoodOnAndroidAndForOneVersionOnIos) {
    using enum RuntimePlatform;
    const std::tuple<RuntimePlatform, const char*, bool> cases[] = {
        {Android, R"({"lastRatedAppVersion":"1.8.5"})", true},
        {Android, R"({"lastRatedAppVersion":""})", false},
        {Android, "damaged", false},
        {Ios, R"({"lastRatedAppVersion":"1.8.5"})", false},
        {Ios, R"({"lastRatedAppVersion":"1.8.6"})", true},
        {Ios, R"({"IsRated":true,"RateAppRewardReceived":true})", true},
    };
    for (const auto& [platform, record, rated] : cases) {
        // The platform is fixed when the Runtime is made, so each case gets its own.
        Runtime runtime({.platform = platform});
        Load(record);
        EXPECT_EQ(GameState::Instance->IsRated(), rated) << record;
        // This holds for the last record too, although it says true: next to IsRated the flag is
        // not carried over.
        EXPECT_FALSE(GameState::Instance->RateAppRewardReceived) << record;
        EXPECT_EQ(GameState::Instance->UserIdFromServer, "-9999") << record;
    }
}

using RatingPrompt = GameTest;

TEST_F(RatingPrompt, ComesOnceARunWhenGoldRisesOnTheMainScreen) {
    StartPastTutorial();
    auto& ui = *UI::UIController::Instance;
    const auto promptsAfter = [&](GameScreen screen, int gold) {
        ui.OpenScreen(screen);
        Gold::AddGold(gold);
        Wait(1.2);
        return ui.panelRating->IsShown();
    };
    // Two gold on the main screen and one on another bring no prompt, the next one on the main
    // screen does, and the one after that does not.
    EXPECT_FALSE(promptsAfter(GameScreen::MainScreen, 2));
    EXPECT_FALSE(promptsAfter(GameScreen::Exit, 1));
    EXPECT_TRUE(promptsAfter(GameScreen::MainScreen, 1));
    EXPECT_FALSE(promptsAfter(GameScreen::MainScreen, 1));
}

using Password = GameTest;

TEST_F(Password, CannotBeWorkedOutFromWhatTheDeviceSends) {
    StartPastTutorial();
    GameState& player = *GameState::Instance;
    const std::string password = player.Password();
    EXPECT_THAT(password, MatchesRegex("[0-9A-F]{32}"));
    // Generating again gives the same password, so it is derived and not drawn anew each time.
    EXPECT_EQ(player.GeneratePassword(), password);
    // The install id and the device id go to offer feeds, and the version is on the payout screen.
    for (const std::string& sent : {Helpers::GetUniqueID(), player.DeviceId})
        EXPECT_NE(Helpers::CalculateMD5Hash(Helpers::GetBundleVersion() + sent), password);

    const std::string secret = Store::GetString("PasswordSecret");
    // These two checks keep the loop below from proving nothing: there has to be a secret to look
    // for and a request to look in.
    ASSERT_FALSE(secret.empty());
    ASSERT_THAT(backEnd.Requests(), Not(IsEmpty()));
    for (const auto& request : backEnd.Requests()) {
        EXPECT_THAT(request.target + request.body, Not(HasSubstr(secret))) << request.target;
        for (const auto& [name, value] : request.headers) EXPECT_THAT(value, Not(HasSubstr(secret))) << name;
    }
}

TEST_F(Password, AStoredOneStaysSoThePlayerStaysSignedIn) {
    const std::string install = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // A hash of version and install id, unlike what GeneratePassword gives; loading must keep it
    // as it stands.
    const std::string old = Helpers::CalculateMD5Hash("1.8.6" + install);
    const int id = backEnd.AddPlayer(old);
    Json preset = Json::Object(
        {{"MaskedUdidHash", install},
         {"isRegisteredOnServer", 1},
         {"state",
          Json::Object({{"device_id", install}, {"user_id_from_server", std::to_string(id)}, {"password", old}})
              .Print()}});
    StartPastTutorial(preset);
    EXPECT_EQ(GameState::Instance->Password(), old);
    // A POST to users would be a new registration. The matcher also accepts an empty list.
    EXPECT_THAT(backEnd.Requests("/users"), Each(Field(&sandbox::ReceivedRequest::verb, Ne("POST"))));
    // The stored password has to reach the server, and at throws if there was no such request.
    EXPECT_EQ(backEnd.Requests("standing").at(0).Header("auth-key"), fmt::format("auth-{}-{}", id, old));
}

}
