/*
 * Plays purchases through the running game and checks what they leave behind: pickaxe counts, the
 * mark of a paying player, the push and analytics calls, and the rows and texts on screen. A
 * purchase is made either by tapping a row or by handing an id straight to ApplyItem. The rows are
 * read from the game's tap targets, so the shop has to be open before they are compared.
 */
#include "mining/economy/Pickaxe.h"
#include "mining/shop/IABController.h"
#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

using testing::ElementsAre;

class ShopTest : public MiningTest {
protected:
    // Keeps the order in which the game lists its targets, which the ElementsAre checks rely on.
    // Cutting the prefix turns "UIShopEntry.ActionPurchase:brackwend.pickaxe.titan" into "titan".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& target : game->Targets())
            if (target.name.starts_with(Buy)) rows.push_back(target.name.substr(Buy.size()));
        return rows;
    }

    void OpenShop() {
        Ui().OpenScreen(GameScreen::Shop);
        Wait(0.5);
    }

    const std::string Buy = "UIShopEntry.ActionPurchase:brackwend.pickaxe.";
};

TEST_F(ShopTest, ARowGrantsItsPack) {
    StartPastTutorial();
    Tap("UIMainscreen.ActionOpenShop");
    Tap(Buy + "titan");
    Wait(1);
    EXPECT_EQ(Pickaxe::TitanPickaxe(), 500);
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"+500", "75% less mining time for one run each"}));
    EXPECT_TRUE(Contains(ToJson(Calls("Push", "SendTag")).Print(), "Purchase"));
    EXPECT_TRUE(Contains(ToJson(Calls("Analytics", "LogEvent")).Print(), "IABPurchase"));
    Tap("UIIabResult.ActionClose");
    EXPECT_TRUE(Sees("x500"));

    // The pack and the mark of a paying player stay together, even through a kill.
    KillAndRestart();
    EXPECT_EQ(Pickaxe::TitanPickaxe(), 500);
    EXPECT_TRUE(IABController::Instance->IsPayingUser());
    Restart();
    EXPECT_TRUE(IABController::Instance->IsPayingUser());
    // Grants the item by its id without a shop row. A diamond pickaxe is shown as "∞" instead of a
    // count, and once it is owned its row is gone, which leaves steel and titan.
    IABController::Instance->ApplyItem("brackwend.pickaxe.diamond.sale");
    Tap("UIIabResult.ActionClose");
    EXPECT_TRUE(Sees("∞"));
    OpenShop();
    EXPECT_THAT(Rows(), ElementsAre("steel", "titan"));
}

TEST_F(ShopTest, AnUnknownItemFailsAndIsNotReportedAsBought) {
    StartPastTutorial();
    int purchases = 0;
    const auto listener = IABController::OnPurchaseCompleted.Subscribe([&](const std::string&) { ++purchases; });
    // The second id is a real one with ".free" added, so a lookup that compared only the beginning
    // would wrongly grant a steel pickaxe.
    for (const char* id : {"pickaxe", "brackwend.pickaxe.steel.free", "shovel"}) {
        IABController::Instance->ApplyItem(id);
        Wait(0.5);
        EXPECT_TRUE(Sees("That didn't work")) << id;
        Tap("UIIabResult.ActionClose");
    }
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(Pickaxe::GetHighestPickaxeType(), PickaxeType::Standard);
    EXPECT_FALSE(IABController::Instance->IsPayingUser());
    EXPECT_FALSE(Contains(ToJson(Calls("Push", "SendTag")).Print(), "Purchase"));
    EXPECT_FALSE(Contains(ToJson(Calls("Analytics", "LogEvent")).Print(), "IABPurchase"));
}

TEST_F(ShopTest, ASaleItemStandsInForItsRegularOneWhileTheWindowIsOpen) {
    // The window runs from 60 seconds before the start to 30 after it, so it is open at first and
    // over after the wait of 31 seconds. The doubled braces are fmt's way to print a single one.
    backEnd.OverrideConfiguration(fmt::format(
        R"({{"SaleStartTimeStamp": {}, "SaleEndTimeStamp": {}, "ActiveSales": ["brackwend.pickaxe.titan.sale"]}})",
        StartTime - 60, StartTime + 30));
    StartPastTutorial();
    OpenShop();
    // The sale row comes first and takes the place of "titan", so the pack is not offered twice.
    EXPECT_THAT(Rows(), ElementsAre("titan.sale", "steel", "diamond"));
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"$7.99", "$4.99"}));

    // Leaving the shop for the main screen starts the special offer.
    Tap("UIShop.ActionClose");
    Wait(31);
    OpenShop();
    EXPECT_THAT(Rows(), ElementsAre("diamond.sale", "steel", "titan"));
}

TEST_F(ShopTest, APriceIsInTheRegionsCurrencyAndTheLanguagesWriting) {
    StartPastTutorial();
    // The region picks the currency and the language picks the writing: "de-US" gives dollars with
    // a decimal comma and the sign behind, "en-IE" gives euros with the sign in front.
    for (const auto& [locale, price] : {std::pair("en-US", "$19.99"),
                                        {"de-DE", "19,99 €"},
                                        {"en-GB", "£19.99"},
                                        {"de-AT", "19,99 €"},
                                        {"en-IE", "€19.99"},
                                        {"de-US", "19,99 $"}}) {
        Localization::SetLanguageCode(locale);
        EXPECT_EQ(IABController::Instance->GetProduct("brackwend.pickaxe.diamond")->localizedPriceString, price)
            << locale;
    }
}

}
