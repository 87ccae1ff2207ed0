#pragma once

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"

namespace Tallowfen {

// How many miners the player owns and how many of them are at work. Neither count goes below zero. Only the first is
// stored; the mine field rebuilds the second at every start.
class Miner {
public:
    using OnMinersChangedHandler = void(int working, int miners, bool increase, bool isNewMiner);
    using OnNotEnoughMinersHandler = void();
    static inline Event<OnMinersChangedHandler> OnMinerChanged;
    static inline Event<OnNotEnoughMinersHandler> OnNotEnoughMiners;

    static constexpr int MinerMax() { return minerMax; }
    // Reads the store. All other operations go by the count that this last read.
    static int GetMinerCount();
    static int GetWorkingMiners() { return *minersWorking; }

    static bool CanAddMiner(int amount);
    // Does nothing when it would pass the maximum.
    static void AddMiner(int amount, bool isNewMiner);
    // For this run only.
    static void SetMinerCount(int newMinerCount);

    // Raises OnNotEnoughMiners before it answers no.
    static bool HasFreeMiners();
    // Puts a miner to work and pays the wage; false, with nothing changed, when a miner or the coins are lacking.
    static bool UseFreeMiner(bool isForFree);
    static void FreeMiner();
    // For runs that were started before, or elsewhere.
    static void AddMinersWorking(int amount);

private:
    static constexpr int minerMax = 30;
    static inline PerRun<int> miners, minersWorking;
};

}
