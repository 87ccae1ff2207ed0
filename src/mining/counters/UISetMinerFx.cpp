/*
 * Plays the arrival of a new miner as a chain: the model grows in front of the camera, flies to
 * the counter while it shrinks, and is destroyed a second later. Each step is started by the
 * completion of the one before. The flyingMiner handle is shared by all steps and is empty when no
 * model exists.
 */
#include "mining/counters/UISetMinerFx.h"

#include "core/DebugController.h"
#include "engine/world/Camera.h"
#include "mining/camera/MainCamera.h"
#include "mining/economy/Miner.h"
#include "tutorial/TutorialController.h"

namespace Tallowfen::UI {

void UISetMinerFx::OnEnable() {
    ListenWhileEnabled(Miner::OnMinerChanged, &UISetMinerFx::SetMiner);
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &UISetMinerFx::HandleOnCurrentTutorialStepChanged);
    minerFx->SetActive(false);
}

void UISetMinerFx::SetMiner(int working, int miners, bool increase, bool isNewMiner) {
    DebugController::Log(fmt::format("UISetMinerFx.SetMiner({}, {}, {}, {})", working, miners, BoolText(increase),
                                     BoolText(isNewMiner)));
    if (isNewMiner) StartFlyMinerSequence();
}

void UISetMinerFx::HandleOnCurrentTutorialStepChanged(int currentTutorialStep) {
    glowImage->SetActive(currentTutorialStep == TutorialController::TutorialStepWorkerIntro);
}

void UISetMinerFx::StartFlyMinerSequence() {
    // Removes a miner that is still on its way, so that the handle never has to hold two.
    DestroyFlyingMinerTask();
    flyingMiner = MainCamera::GetMainCamera()->GetNode().Instantiate(miner3dPrefab, "FlyingMiner");
    flyingMiner->At(0, 0, minerSpawnDistance).Scaled(0);
    // Growing takes 0.3 * 3 = 0.9 seconds, which leaves 2.1 for the flight.
    Tween::Scale(*flyingMiner, 1, appearDuration)
        .Ease(Ease::OutBack)
        .OnComplete(Guarded(&UISetMinerFx::OnMinerAppeared));
}

void UISetMinerFx::OnMinerAppeared() {
    minerFx->Restart();
    if (minerTrailFxPrefab) flyingMiner->Instantiate(minerTrailFxPrefab, "Trail");
    // In the camera's space the counter stays put while the player drags the map.
    const Vec3 counter = flyingMiner->Parent()->InverseTransformPoint(minerFx->WorldPosition());
    // Move and shrink share duration and ease, so the miner vanishes just as it reaches the
    // counter.
    Tween::LocalMove(*flyingMiner, counter, moveDuration).Ease(Ease::InOutQuint);
    Tween::Scale(*flyingMiner, 0, moveDuration)
        .Ease(Ease::InOutQuint)
        .OnComplete(Guarded(&UISetMinerFx::DestroyFlyingMiner));
}

void UISetMinerFx::DestroyFlyingMiner() {
    Invoke(&UISetMinerFx::DestroyFlyingMinerTask, 1);
}

void UISetMinerFx::DestroyFlyingMinerTask() {
    // Drops a removal still pending from an earlier flight, which would otherwise destroy the next
    // miner in mid-air.
    CancelInvoke(&UISetMinerFx::DestroyFlyingMinerTask);
    if (!flyingMiner) return;
    Tween::KillAll(*flyingMiner);
    // Empties the handle as it destroys the node, so a further call returns at the check above.
    std::exchange(flyingMiner, {})->Destroy();
}

}
