#pragma once

#include "core/server/ServerCommunicationController.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

// A game whose player has something to spend, for the tests of payouts, the wheel and the raffle.
class RewardsTest : public GameTest {
protected:
    static constexpr double Hour = 3600, Day = 24 * Hour;

    void StartWith(sandbox::Balances balances, const Json& morePreset = {}) {
        StartPastTutorial(morePreset);
        backEnd.SetBalances(backEnd.NewestPlayer(), balances);
        Tallowfen::ServerCommunicationController::Instance->GetCurrencyStanding();
        WaitForReplies();
    }

    static sandbox::Balances OnDevice() { return {Tallowfen::Coins::GetCoins(), Tallowfen::Gold::GetGold()}; }
    sandbox::Balances AtBackEnd() const { return backEnd.GetBalances(backEnd.NewestPlayer()); }

    // Before a restart as well, since the start takes over the back end's balances whatever the device held.
    void ExpectEverywhere(sandbox::Balances balances) {
        EXPECT_EQ(OnDevice(), balances);
        EXPECT_EQ(AtBackEnd(), balances);
        Restart();
        EXPECT_EQ(OnDevice(), balances);
    }

    static void Open(GameScreen screen) { Tallowfen::UI::UIController::Instance->OpenScreen(screen); }
    static Corvask::UI::UIWheelOfFortune& Wheel() {
        return *Tallowfen::UI::UIController::Instance->panelWheelOfFortune->Get<Corvask::UI::UIWheelOfFortune>();
    }

    // Closes any ad that comes up meanwhile.
    void WaitThroughAds(const std::function<bool()>& condition) {
        for (int step = 0; step < 120 && !condition(); ++step) {
            if (CanTap("StandIn.Close")) Tap("StandIn.Close");
            Wait(0.25);
        }
        ASSERT_TRUE(condition());
    }
};

namespace sandbox {

inline void PrintTo(const Balances& balances, std::ostream* out) {
    *out << balances.coins << " coins, " << balances.gold << " gold";
}

}
