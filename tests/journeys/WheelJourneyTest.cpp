#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/wheel/DailyRewardController.h"
#include "rewards/wheel/UIWheelOfFortuneReward.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;
using Corvask::UI::UIWheelOfFortuneReward;

namespace {

constexpr auto WheelButton = "UIWheelOfFortuneButton.ActionOpenWheelOfFortune";
constexpr auto FreeSpin = "UIWheelOfFortune.ActionSpin";
constexpr auto BuySpin = "UIWheelOfFortune.ActionBuyNewSpins";

class WheelJourney : public RewardsTest {
protected:
    // With the free spin used, so that the wheel asks five coins.
    void OpenToBuy() {
        StartWith({50, 0});
        backEnd.SetNumber(backEnd.NewestPlayer(), "wheel.freeSpinTime", StartTime);
        DailyRewardController::SetDailyFreeSpinReceived(StartTime);
        Tap(WheelButton);
    }

    void FinishSpin() {
        WaitThroughAds([&] { return !Wheel().IsSpinning(); });
    }

    static const UIWheelOfFortuneReward& SlotAtPointer() {
        const auto distance = [](const UIWheelOfFortuneReward* slot) {
            return glm::distance(Canvas::Instance->Bounds(slot->rewardImage->GetNode()).Center(),
                                 Canvas::Instance->Bounds(*Wheel().wheelPointerGo).Center());
        };
        return **std::ranges::min_element(Wheel().wheelOfFortuneRewardsUis, {}, distance);
    }
};

TEST_F(WheelJourney, AFreeSpinAndThreeBoughtOnesPayWhatThePointerShows) {
    StartWith({50, 0});
    Tap(WheelButton);
    sandbox::Balances expected{50, 0};
    for (const int price : {0, 5, 10, 15}) {
        Tap(price == 0 ? FreeSpin : BuySpin);
        WaitUntil([] { return Wheel().rewardWon->GetNode().IsShown(); });
        const auto& slot = SlotAtPointer();
        const bool isGold = slot.rewardImage->sprite == Wheel().goldRewardSprite;
        (isGold ? expected.gold : expected.coins) += std::stoi(slot.rewardText->GetText().substr(1));
        expected.coins -= price;
        FinishSpin();
        EXPECT_EQ(OnDevice(), expected);
    }

    EXPECT_EQ(Screen(), GameScreen::WheelOfFortuneExit);
    Tap("UIWheelOfFortuneExit.ActionClose");
    EXPECT_FALSE(CanTap(WheelButton));

    // The list of offers opens the wheel whether or not it has a spin left.
    Open(GameScreen::WheelOfFortune);
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    EXPECT_TRUE(CanTap("UIMainscreen.ActionOpenShop")) << "the banner lies over the button bar";
    ExpectEverywhere(expected);

    Restart(300);
    Tap(WheelButton);
    EXPECT_TRUE(Sees("1 spin for 5"));
}

TEST_F(WheelJourney, EachRefusalSaysWhyAndGivesThePriceBack) {
    struct Refusal {
        int status, error;
        const char* message;
        GameScreen leadsTo;
    };
    OpenToBuy();
    for (const Refusal& refusal : {Refusal{502, 0, "could not be spun", GameScreen::MainScreen},
                                   Refusal{200, 801, "cannot afford", GameScreen::MainScreen},
                                   Refusal{200, 902, "no spins left", GameScreen::MainScreen},
                                   Refusal{200, 901, "no spins left", GameScreen::WheelOfFortuneExit}}) {
        SCOPED_TRACE(refusal.error);
        backEnd.AnswerWith("spin", refusal.status,
                           fmt::format(R"({{"data": {{"success": false, "error": {}}}}})", refusal.error));
        Open(GameScreen::WheelOfFortune);
        Tap(BuySpin);
        WaitForScreen(GameScreen::UiOverlayMessage);
        EXPECT_TRUE(Sees(refusal.message));
        EXPECT_EQ(OnDevice().coins, 50);
        Tap("UIOverlayMessage.ActionClose");
        EXPECT_EQ(Screen(), refusal.leadsTo);
    }
    ExpectEverywhere({50, 0});
}

// The back end charged the spin and paid its prize, and the reply never came: the device gives the price back, as for
// any failure, and the standing that it asks for sets both balances right.
TEST_F(WheelJourney, ASpinLostAfterItsBookingIsMadeGoodByTheStanding) {
    OpenToBuy();
    // A prize other than the price, so that the booking shows in the balance.
    backEnd.Seed(3);
    backEnd.CutAfterBooking("spin");
    Tap(BuySpin);
    WaitForScreen(GameScreen::UiOverlayMessage, 16);
    Tap("UIOverlayMessage.ActionClose");
    WaitForReplies();
    EXPECT_NE(AtBackEnd(), (sandbox::Balances{50, 0}));
    EXPECT_EQ(OnDevice(), AtBackEnd());
}

TEST_F(WheelJourney, ASpinThatGetsNoAnswerIsPaidOnceAndRefunded) {
    OpenToBuy();
    game->SetOnline(false);
    Tap(BuySpin);
    EXPECT_EQ(Screen(), GameScreen::UiOverlayMessage);
    EXPECT_EQ(OnDevice().coins, 50);

    game->SetOnline(true);
    backEnd.StaySilent("spin");
    Open(GameScreen::WheelOfFortune);
    Tap(BuySpin);
    Wheel().ActionBuyNewSpins();
    EXPECT_EQ(OnDevice().coins, 45);
    WaitForScreen(GameScreen::UiOverlayMessage, 16);
    EXPECT_EQ(OnDevice().coins, 50);
}

TEST_F(WheelJourney, APrizeWithoutASlotIsCreditedWithoutATurn) {
    OpenToBuy();
    backEnd.AnswerWith("spin", 200, R"({"data": {"success": true, "reward": {"currency": "gold", "value": 77}}})");
    Tap(BuySpin);
    WaitForReplies();
    EXPECT_EQ(OnDevice(), (sandbox::Balances{45, 77}));

    backEnd.AnswerWith("spin", 200, R"({"data": {"success": true}})");
    Tap(BuySpin);
    WaitForReplies();
    EXPECT_EQ(OnDevice(), (sandbox::Balances{35, 77}));
    EXPECT_TRUE(Sees("1 spin for 15"));
}

TEST_F(WheelJourney, ShortListsOfSlotsAndPricesOfferOnlyWhatIsThere) {
    backEnd.OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": 1, "rewardValue": 4}],
                                      "WheelOfFortunePurchaseSpinTiers": []})");
    StartWith({50, 0});
    Tap(WheelButton);
    Tap(FreeSpin);
    FinishSpin();
    EXPECT_EQ(Screen(), GameScreen::MainScreen);
    EXPECT_FALSE(CanTap(WheelButton));
    ExpectEverywhere({54, 0});
}

// A push can take the player off the wheel before its prize is added. The device then no longer waits to add it.
TEST_F(WheelJourney, APrizeCutOffByAPushComesWithTheNextBalance) {
    backEnd.OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": 1, "rewardValue": 7}]})");
    StartWith({50, 0});
    Tap(WheelButton);
    Tap(FreeSpin);
    WaitForReplies();
    game->Push(Json::Object({{"OpenGameScreen", "Shop"}}));
    WaitForScreen(GameScreen::Shop);
    EXPECT_EQ(OnDevice().coins, 50);

    ServerCommunicationController::Instance->GetCurrencyStanding();
    WaitForReplies();
    EXPECT_EQ(OnDevice().coins, 57);
}

// The back end books the prize at the spin, and the device adds it once it has been shown. An offer check that lands in
// between, here the one that follows a video, must leave the prize to the device, or it would count twice.
class WheelPrizeJourney : public WheelJourney, public testing::WithParamInterface<RewardType> {};

TEST_P(WheelPrizeJourney, ABalanceThatComesWhileThePrizeIsShownHoldsItOnce) {
    const bool isCoins = GetParam() == RewardType::Coins;
    backEnd.OverrideConfiguration(
        fmt::format(R"({{"WheelOfFortuneVisualRewards": [{{"rewardType": {}, "rewardValue": 7}}]}})",
                    static_cast<int>(GetParam())));
    StartWith({50, 3});
    // Past the shortest time between two offer checks.
    Wait(30);
    Tap("UIMainscreen.ActionOpenRecruitScreen");
    Tap("UIRecruitMiner.AddMiner");
    Tap("StandIn.Close");
    Tap(WheelButton);
    const auto checks = backEnd.Requests("offer/list").size();
    Tap(FreeSpin);
    WaitUntil([&] { return backEnd.Requests("offer/list").size() > checks; }, 3);
    WaitForReplies();
    ASSERT_TRUE(Wheel().IsSpinning());
    EXPECT_EQ(OnDevice(), (sandbox::Balances{50, 3})) << "while the prize is shown";

    FinishSpin();
    ExpectEverywhere(isCoins ? sandbox::Balances{57, 3} : sandbox::Balances{50, 10});
}

INSTANTIATE_TEST_SUITE_P(CoinsAndGold, WheelPrizeJourney, testing::Values(RewardType::Coins, RewardType::Gold),
                         [](const auto& prize) { return NameOf(prize.param); });

}
