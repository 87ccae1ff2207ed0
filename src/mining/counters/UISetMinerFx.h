#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Lets a new miner appear before the camera and fly into the miner counter, one at a time, and makes that counter
// glow while the tutorial explains it.
class UISetMinerFx : public Singleton<UISetMinerFx> {
public:
    static constexpr float wholeAnimationDuration = 3;
    static constexpr float appearDuration = 0.3f * wholeAnimationDuration;
    static constexpr float moveDuration = wholeAnimationDuration - appearDuration;

    Node* minerFx = nullptr;
    Node* glowImage = nullptr;
    Template miner3dPrefab;
    // May be empty.
    Template minerTrailFxPrefab;
    float minerSpawnDistance = 0;

    void StartFlyMinerSequence();

private:
    void OnEnable() override;
    void OnDisable() override { DestroyFlyingMiner(); }

    void SetMiner(int working, int miners, bool increase, bool isNewMiner);
    void HandleOnCurrentTutorialStepChanged(int currentTutorialStep);
    void OnMinerAppeared();
    void DestroyFlyingMiner();
    void DestroyFlyingMinerTask();

    Handle<Node> flyingMiner;
};

}
