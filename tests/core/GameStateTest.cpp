#include "core/GameState.h"

#include "mining/economy/Gold.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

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
        Runtime runtime({.platform = platform});
        Load(record);
        EXPECT_EQ(GameState::Instance->IsRated(), rated) << record;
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
    EXPECT_FALSE(promptsAfter(GameScreen::MainScreen, 2));
    EXPECT_FALSE(promptsAfter(GameScreen::Exit, 1));
    EXPECT_TRUE(promptsAfter(GameScreen::MainScreen, 1));
    EXPECT_FALSE(promptsAfter(GameScreen::MainScreen, 1));
}

}
