#pragma once

#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Image.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "mining/gamble/UIGambleMineGame.h"
#include "offers/ads/FyberController.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

// A game test that knows its way around the mountain.
class MiningTest : public GameTest {
protected:
    using MineData = Tallowfen::MineData;

    static Tallowfen::MineController& Field() { return *Tallowfen::MineController::Instance; }
    static MineData& Slot(int id) { return *Field().GetMineById(id); }
    static Tallowfen::UI::UIController& Ui() { return *Tallowfen::UI::UIController::Instance; }
    static std::string Target(int id) { return "Mine:" + std::to_string(id); }

    sandbox::Balances OnDevice() const { return {Tallowfen::Coins::GetCoins(), Tallowfen::Gold::GetGold()}; }
    sandbox::Balances OnBackEnd() const { return backEnd.GetBalances(backEnd.NewestPlayer()); }

    // On both sides, as if they had been earned.
    void Own(int coins, int miners) {
        backEnd.SetBalances(backEnd.NewestPlayer(), {coins, 0});
        Tallowfen::BalanceLedger::SetCoinsFromServer(coins, Tallowfen::ServerCommunicationController::NumberRequest());
        Tallowfen::Miner::AddMiner(miners - Tallowfen::Miner::GetMinerCount(), false);
    }

    // One that is in view, if there is any.
    int AvailableMine(bool isGameMine = false) const {
        int found = -1;
        for (const MineData& mine : Field().GetMineData()) {
            if (!mine.IsActive || mine.IsMiningInProcess || mine.IsGameMine != isGameMine) continue;
            if (CanTap(Target(mine.Id))) return mine.Id;
            found = mine.Id;
        }
        return found;
    }

    void TapMine(int id) {
        DragTo(Target(id));
        // Taps that follow each other more closely are ignored.
        Wait(0.3);
        Tap(Target(id));
        WaitForReplies();
    }

    int StartRun() {
        const int id = AvailableMine();
        TapMine(id);
        return id;
    }

    void WatchVideo() {
        WaitUntil([&] { return CanTap("StandIn.Close"); });
        while (CanTap("StandIn.Close")) Wait(1);
    }

    void DropAds(bool alsoInterstitial = true) {
        auto& ads = *Tallowfen::FyberController::Instance;
        WaitUntil([&] { return ads.IsFyberVideoRequestFinished && ads.IsFyberInterstitialRequestFinished; });
        ads.RewardedVideoAd.reset();
        if (alsoInterstitial) ads.InterstitialAd.reset();
    }

    // Strikes the gamble mine as the arrow passes the middle, or while it is far outside the box.
    void Strike(bool hit) {
        const auto& bar = *Ui().panelGambleGame->Get<UIGambleMineGame>();
        const auto offset = [&] { return std::abs(bar.arrow->GetNode().LocalPosition().x); };
        for (int frame = 0; frame < 1000 && (hit ? offset() > 10 : offset() < 240); ++frame) Wait(1.0 / 60);
        Tap("UIGambleMineGame.ActionHit");
    }
};
