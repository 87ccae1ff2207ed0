#pragma once

#include <vector>

#include "engine/Engine.h"
#include "mining/field/MineData.h"

namespace Tallowfen {

// The field of 51 slots: it starts, boosts, finishes and collects runs, keeps the map stocked with mines, and turns
// taps on the map into those actions. The field is empty until it is loaded; from then on slot n is at index n and
// never moves in memory.
class MineController : public Singleton<MineController> {
public:
    static constexpr int maxMineId = 51;
    // Stored: whether a tap on a running mine asks before it boosts.
    static constexpr const char* BoostAskAgainKey = "BoostAskAgain";

    using OnMineUpdatedHandler = void(const MineData& mineData);
    static inline Event<OnMineUpdatedHandler> OnMineUpdated;
    // The countdowns now shown over mines. The views keep this count.
    static inline PerRun<int> CurrentlyVisibleBoostDialogs;

    // The layers of the colliders that a tap looks for.
    std::uint32_t layerMask = 0;

    const std::vector<MineData>& GetMineData() const { return mines; }
    // Null for an id that names no slot.
    MineData* GetMineById(int id);
    int GetMinesCanBeCollected() const;
    int GetNumberOfActiveMinesByType(bool isGameMine) const;

    // Starts a run on the selected slot, whether or not a miner is free and the wage is covered.
    void StartMining(bool isForFree, bool useAxe);
    // For the reply to a start: the run of the mine that it was sent for, paid. False when that mine can take none.
    bool StartRunOf(int mineId);
    // Sends the gamble start; the selected mine's game begins once that has left for the back end.
    void StartGambleMine();
    void AddMineToWorkingState(int count);
    void FinishMine(int mineId);
    void DisableMine(int mineId);
    void CheckMineProgress();
    void GenerateMines();
    void ResetMines();

    // Boosts the running mine that was tapped last, after an ad where one is due.
    void BoostCurrentMine();
    void MinerProgressBoostInstantly();
    // Applies the boost that was waited for, once; without one it does nothing.
    void MineProgressBoostAdEnded();

    // Without an argument, the stored field is read.
    void LoadValues(const Json& jsonData = {});
    // Besides the save coordinator's calls, the field writes itself whenever the store commits a frame that changed
    // it: a killed game would otherwise lose a run whose wage and pickaxe are already spent, or offer its gold twice.
    Json SaveValues() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    // Every change to a slot goes through here: the views hear of it, and the field is written with the frame.
    void Changed(const MineData& mine);
    void StartMining(MineData& mine, bool isForFree, bool useAxe);
    void HandleOnCommitting();
    void ClearField();
    void ForceTutorialMines();
    void StockFreeSlots();
    Routine UpdateMines();
    void ValidateMines() const;

    // These are in MineTaps.cpp.
    void MyOnTap(const Gesture& gesture);
    Routine ShortTapDelay();
    // True when the tap is used up; otherwise the mines behind this one get their turn.
    bool TapMine(MineData& mine);
    bool TapCollectableMine(MineData& mine);
    bool TapAvailableMine(MineData& mine);
    void CollectOnceSent(int mineId, bool wasGameMine, bool sent);
    void Collect(MineData& mine);
    void StartGambleMineOnceSent(int mineId, bool sent);
    void HandleOnGameStarted();
    void HandleOnGameFinished();

    // These are in MineBoosts.cpp.
    void OfferBoost(const MineData& mine);
    Routine BoostMineWithVideoOrInterstitial();
    void HandleOnVideoAdAborted();

    std::vector<MineData> mines;
    MineData* currentSelectedMine = nullptr;
    TapRecognizer* tapRecognizer = nullptr;
    Camera* mainCamera = nullptr;
    bool tapDelayActive = false;
    int videoBoostedMineId = -1;
    // What waits for a connection takes no second tap: the mines whose collection does, and the gamble start.
    std::vector<int> collectionsUnderway;
    bool gambleStartUnderway = false;
    bool fieldChanged = false;
};

}
