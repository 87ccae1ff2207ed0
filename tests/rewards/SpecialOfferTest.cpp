/*
 * Tests the life of the special offer, which appears on the way back from the shop. It lasts 60
 * minutes by the configuration set before the start, and ends when its time is up or its item is
 * bought. Restarts and kills in between check that its state is stored.
 */
#include "mining/economy/Pickaxe.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "support/RewardsTest.h"

using Corvask::SpecialOfferController;

namespace {

class SpecialOffers : public RewardsTest {
protected:
    void SetUp() override {
        backEnd.OverrideConfiguration(R"({"SpecialOfferDurationInMinutes": 60})");
        StartPastTutorial();
    }

    void VisitShop() {
        Open(GameScreen::Shop);
        Open(GameScreen::MainScreen);
    }
};

TEST_F(SpecialOffers, RunsOnceAcrossARestartAndClosesItsScreenWhenTimeIsUp) {
    VisitShop();
    EXPECT_EQ(Screen(), GameScreen::SpecialOffer);
    // Its announcer has been seen, so a kill must not lose the offer.
    Wait(0.1);
    // Half an hour of the offer's hour passes here, and the next restart takes all but 30 seconds
    // of the rest. The countdown then shows twenty-odd seconds, which "00:2" matches.
    KillAndRestart(Hour / 2);
    EXPECT_TRUE(SpecialOfferController::Instance->IsSpecialOfferActive());
    Restart(Hour / 2 - 30);
    Open(GameScreen::SpecialOffer);
    Wait(1);
    EXPECT_TRUE(Sees("00:2"));
    WaitForScreen(GameScreen::MainScreen);

    Restart();
    // A second visit to the shop brings no new offer, as it has had its run.
    VisitShop();
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
}

TEST_F(SpecialOffers, EndsWhenItsItemIsTaken) {
    VisitShop();
    Tap("UIShopEntry.ActionPurchase:brackwend.pickaxe.diamond.sale");
    EXPECT_TRUE(Tallowfen::Pickaxe::DiamondPickaxe());
    EXPECT_FALSE(SpecialOfferController::Instance->IsSpecialOfferActive());
    Tap("UIIabResult.ActionClose");
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    // A kill leaves no time for an orderly save, so the end of the offer must already have been
    // stored.
    KillAndRestart();
    EXPECT_FALSE(SpecialOfferController::Instance->IsSpecialOfferActive());
}

TEST_F(SpecialOffers, IsNotMadeToTheOwnerOfADiamondPickaxe) {
    Tallowfen::Pickaxe::SetDiamondPickaxe(true);
    VisitShop();
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
}

}
