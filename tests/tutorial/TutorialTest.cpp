/*
 * Checks which tutorial step a stored one loads as, and that one-time hints appear once and lead
 * where they should. Each test starts past the tutorial and then puts back the stored keys, or the
 * gold, that its case needs.
 */
#include "support/MiningTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;

namespace {

using TutorialTest = MiningTest;

const std::string CloseDialog = "UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped";

TEST_F(TutorialTest, StoredStepsOfOlderVersionsLoadAsFinished) {
    StartPastTutorial();
    struct Case {
        int stored;
        bool wasConverted;
        int loaded;
    };
    // Step 11 loads as 14 before the conversion but stays 11 after it, while 99 and -4 are brought
    // to the ends of the range, 14 and 0. Each load leaves the flag set, so every case stores it
    // anew.
    for (const Case& c :
         {Case{13, true, 14}, {11, false, 14}, {11, true, 11}, {12, false, 12}, {99, true, 14}, {-4, true, 0}}) {
        Store::SetInt("TutorialStep", c.stored);
        Store::SetBool("ConvertedSaveTo_v1_6_2", c.wasConverted);
        TutorialController::Instance->LoadValues();
        EXPECT_EQ(TutorialController::Instance->CurrentTutorialStep(), c.loaded) << c.stored;
        EXPECT_TRUE(Store::GetBool("ConvertedSaveTo_v1_6_2"));
    }
}

TEST_F(TutorialTest, TheShopAndTheInvitesAreIntroducedOnce) {
    // These zeros replace the ones that mark both hints as seen.
    StartPastTutorial(Json::Object({{"HasSeenShopTutorial", 0}, {"HasSeenFriendsInviteDescription", 0}}));
    for (GameScreen screen : {GameScreen::Shop, GameScreen::FriendsInvite}) {
        Ui().OpenScreen(screen);
        Tap(CloseDialog);
        EXPECT_FALSE(Ui().IsSplitOverlayActive());
        Ui().OpenScreen(screen);
        Wait(0.5);
        EXPECT_FALSE(Ui().IsAnyOverlayActive());
    }
}

TEST_F(TutorialTest, ThePayoutHintNamesTheGoldNeededAndLeadsToTheOffers) {
    StartPastTutorial();
    Tap("UIMainscreen.ActionOpenPayoutScreen");
    EXPECT_THAT(game->Texts(), testing::Contains(testing::ContainsRegex("smallest payout takes [0-9]+ gold")));
    Tap("UITutorialDynamicOverlayDialog.ActionGoToButtonTapped");
    EXPECT_EQ(Screen(), GameScreen::PreOfferwall);
    EXPECT_FALSE(Ui().IsAnyOverlayActive());

    // Enough for the payout, so the same screen now greets the player with another dialog.
    Gold::AddGold(100'000);
    Ui().OpenScreen(GameScreen::PayOut);
    EXPECT_TRUE(Sees("Time to cash in!"));
    Tap(CloseDialog + ":Anywhere");
    EXPECT_FALSE(Ui().IsAnyOverlayActive());
}

}
