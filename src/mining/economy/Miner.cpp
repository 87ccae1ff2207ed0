/*
 * Tracks owned and working miners and raises OnMinerChanged with both counts. The checks go by a
 * per-run copy of the owned count, so GetMinerCount or SetMinerCount has to fill that copy before
 * they are relied on.
 */
#include "mining/economy/Miner.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "integrations/AdjustIoController.h"
#include "mining/economy/Coins.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr const char* StoreKey = "Miners";

}

int Miner::GetMinerCount() {
    // A store without the key gives one miner; a negative stored value counts as 0.
    return *miners = std::max(Store::GetInt(StoreKey, 1), 0);
}

bool Miner::CanAddMiner(int amount) {
    return SaturatingAdd(*miners, amount) <= minerMax;
}

void Miner::AddMiner(int amount, bool isNewMiner) {
    DebugController::Log(fmt::format("AddMiner: {}", amount));
    if (!CanAddMiner(amount)) return;
    *miners = std::max(*miners + amount, 0);
    Store::SetInt(StoreKey, *miners);
    OnMinerChanged.Raise(*minersWorking, *miners, true, isNewMiner);
}

void Miner::SetMinerCount(int newMinerCount) {
    *miners = std::max(newMinerCount, 0);
    OnMinerChanged.Raise(*minersWorking, *miners, false, false);
}

bool Miner::HasFreeMiners() {
    if (*minersWorking < *miners) return true;
    OnNotEnoughMiners.Raise();
    return false;
}

bool Miner::UseFreeMiner(bool isForFree) {
    if (!HasFreeMiners()) {
        if (CanAddMiner(1)) OnNotEnoughMiners.Raise();
        return false;
    }
    // The wage is taken before the working count rises, so a refused wage leaves that count alone.
    if (!isForFree && !Coins::RemoveCoins(Balancing::Instance->MinerWageInCoins, true)) return false;

    OnMinerChanged.Raise(++*minersWorking, *miners, true, false);
    // Compared with the maximum and not with the owned count: 5 of 5 miners at work opens nothing,
    // the 30th does.
    if (*minersWorking == minerMax) UI::UIController::Instance->OpenScreen(UI::GameScreen::AllMinersAtWork);
    return true;
}

void Miner::FreeMiner() {
    // With nobody at work a release is ignored and raises no event.
    if (*minersWorking > 0) OnMinerChanged.Raise(--*minersWorking, *miners, true, false);
}

void Miner::AddMinersWorking(int amount) {
    *minersWorking = std::max(SaturatingAdd(*minersWorking, amount), 0);
    OnMinerChanged.Raise(*minersWorking, *miners, true, false);
    AdjustIoController::TrackEvent("MinersWorking");
}

}
