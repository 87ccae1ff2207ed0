#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

struct MineData;
namespace UI {
class UIMineBoost;
}

// What the map shows of one slot. It follows the slot's data and changes no game state. Only a few countdowns are
// shown at a time, so the views share a number of places for them.
class Mine : public Component {
public:
    using OnMineCollectedHandler = void(Vec3 worldPosition);
    static inline Event<OnMineCollectedHandler> OnMineCollected;

    int Id = -1;
    Node *Miner{}, *Stones{}, *Gold{}, *GambleMiner{}, *GambleOrb{};
    Node *OrbFx{}, *explosionFx{}, *tutorialArrow{};
    UI::UIMineBoost* uiMineBoost = nullptr;

    // The view of that slot, or null.
    static Mine* Find(int id);

    void TriggerHitMine();
    void DoMineExplosion();

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleOnMineUpdated(const MineData& data);
    void HandleOnGameScreenChanged(UI::GameScreen gameScreen);
    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnGameMineTutorialStateChanged(bool isActive);

    void ShowSlot(const MineData& data);
    void ShowMiner(const MineData& data);
    void ActivateMineBooster(const MineData& data);
    void ReleaseCountdown();
    void SetTimerVisibility(const MineData& data);
    void ShowArrowOver(const Node& object, float startHeight);

    static inline PerRun<std::vector<Handle<Mine>>> views;
    Animator* animator = nullptr;
    bool isTimerActive = false;
};

}
