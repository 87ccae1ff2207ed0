/*
 * Turns updates of the slots' data into what is seen on the map. Each view hears every update: it
 * redraws itself for its own slot, and uses those of other slots to try for a countdown place that
 * has come free. Tutorial and screen events move the arrow and hide or restore the countdown. The
 * parts' own active flags serve as the memory of what was shown before.
 */
#include "mining/field/Mine.h"

#include "core/Balancing.h"
#include "engine/world/Animator.h"
#include "mining/field/MineController.h"
#include "mining/field/UIMineBoost.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialArrow.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Tutorial = TutorialController;
using UI::GameScreen;

constexpr float ArrowHeight = 2.5f;

}

Mine* Mine::Find(int id) {
    for (const auto& view : *views)
        if (view && view->Id == id) return view.Get();
    return nullptr;
}

void Mine::OnCreate() {
    views->push_back(this);
    GetNode().rotation.y = 90.0f * static_cast<float>(Random::Range(0, 4));
    // These start hidden, which ShowSlot relies on: a part that is still inactive counts as not
    // shown yet.
    for (Node* part : {Miner, Stones, Gold, GambleMiner, GambleOrb, &uiMineBoost->GetNode()}) part->SetActive(false);
    animator = Miner->Get<Animator>();
}

void Mine::OnEnable() {
    ListenWhileEnabled(MineController::OnMineUpdated, &Mine::HandleOnMineUpdated);
    ListenWhileEnabled(Tutorial::OnCurrentTutorialStepChanged, &Mine::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(Tutorial::OnGameMineTutorialStateChanged, &Mine::HandleOnGameMineTutorialStateChanged);
    ListenWhileEnabled(UI::UIController::OnGameScreenChanged, &Mine::HandleOnGameScreenChanged);
}

void Mine::HandleOnMineUpdated(const MineData& data) {
    if (data.Id == Id)
        ShowSlot(data);
    else
        SetTimerVisibility(data);
}

void Mine::ShowSlot(const MineData& data) {
    const bool isTutorialGameMine = Id == Tutorial::TutorialGameMineId;
    const int step = Tutorial::Instance->CurrentTutorialStep();
    // Waiting gold outranks the other states, so a slot is never drawn as mining or available
    // while it can be collected.
    const bool isMining = data.IsMiningInProcess && !data.IsCanBeCollected;
    const bool isAvailable = data.IsActive && !isMining && !data.IsCanBeCollected;
    // A refill updates every slot, and must not take the arrow from a gamble mine that still waits for its tap.
    if (isTutorialGameMine && !isAvailable) tutorialArrow->SetActive(false);

    Stones->SetActive((isAvailable || isMining) && !data.IsGameMine);
    GambleOrb->SetActive((isAvailable || isMining) && data.IsGameMine);
    // Before the step for collecting gold, only the tutorial's gamble slot gets this effect.
    OrbFx->SetActive(isAvailable && (isTutorialGameMine || step >= Tutorial::TutorialStepTapToCollectGold));

    if (isMining) {
        ShowMiner(data);
    } else {
        Miner->SetActive(false);
        GambleMiner->SetActive(false);
        ReleaseCountdown();
    }

    // Gold's active flag holds the previous state. If it already matches, the update is a repeat,
    // and the effects below must not play again.
    if (Gold->IsActive() == data.IsCanBeCollected) return;
    // Gold was shown and is no longer there to collect, so it has just been taken.
    if (!data.IsCanBeCollected) {
        UI::UIController::Instance->ShowGoldFxAnimation(GetNode().WorldPosition());
        tutorialArrow->SetActive(false);
    }
    Gold->SetActive(data.IsCanBeCollected);
    explosionFx->Restart();
}

void Mine::ShowMiner(const MineData& data) {
    Node& miner = data.IsGameMine ? *GambleMiner : *Miner;
    const bool arrives = !miner.IsActive();
    miner.SetActive(true);
    // TriggerHitMine acts on this animator, so it has to follow whichever miner is visible.
    animator = miner.Get<Animator>();
    // A gamble mine is ended by its game, so it has nothing to count down.
    if (data.IsGameMine) return;
    // Further updates during the same run, such as a boost, must not start the animation afresh.
    if (arrives) animator->Play("Mining", Random::Value());
    ActivateMineBooster(data);
}

void Mine::ActivateMineBooster(const MineData& data) {
    int& placesTaken = *MineController::CurrentlyVisibleBoostDialogs;
    // A view holds at most one place, however many updates it gets. With a maximum of 3 and three
    // places taken, a fourth run shows no countdown until a later update lets it try again.
    if (isTimerActive || placesTaken >= Balancing::Instance->MaxMinerBoostDialogs) return;
    uiMineBoost->GetNode().SetActive(true);
    uiMineBoost->InitMine(data);
    isTimerActive = true;
    ++placesTaken;
}

void Mine::ReleaseCountdown() {
    // This runs on each update of a slot that is not mining; the exchange gives the place back
    // once and only if it was held.
    if (std::exchange(isTimerActive, false)) --*MineController::CurrentlyVisibleBoostDialogs;
    uiMineBoost->GetNode().SetActive(false);
}

// A run that has ended elsewhere frees a place.
void Mine::SetTimerVisibility(const MineData& data) {
    // Only a run that has ended with its gold waiting gets past this, which is the state
    // FinishMine leaves.
    if (data.IsMiningInProcess || !data.IsCanBeCollected) return;
    const MineData* own = MineController::Instance->GetMineById(Id);
    if (own && own->IsMiningInProcess && !own->IsGameMine) ActivateMineBooster(*own);
}

void Mine::HandleOnGameScreenChanged(GameScreen gameScreen) {
    // The countdown is only hidden during the game. Its place stays taken, so isTimerActive can
    // bring it back on leaving. The other screens from intro to quit leave it as it is, which
    // depends on the order of GameScreen.
    if (gameScreen == GameScreen::GambleMineGame)
        uiMineBoost->GetNode().SetActive(false);
    else if (gameScreen < GameScreen::GambleMineGameIntro || gameScreen > GameScreen::GambleMineGameQuit)
        uiMineBoost->GetNode().SetActive(isTimerActive);
}

void Mine::TriggerHitMine() {
    Animator& striking = *animator;
    // The animator is captured itself, not through the member, so the speed returns to 1 on the
    // same one even if ShowMiner switches in between.
    Tween::To(striking, striking.speed, 4, 0.05f).Ease(Ease::InQuint).OnComplete([&striking] {
        Tween::To(striking, striking.speed, 1, 0.025f).Ease(Ease::OutQuint);
    });
    striking.SetTrigger("HitMine");
}

void Mine::DoMineExplosion() {
    explosionFx->Restart();
    GambleMiner->SetActive(false);
    GambleOrb->SetActive(false);
}

void Mine::HandleOnCurrentTutorialStepChanged(int step) {
    tutorialArrow->SetActive(false);
    // Drops an arrow still scheduled by an earlier step, which would otherwise appear in the wrong
    // one.
    CancelInvoke();
    // The arrow was hidden above for every slot; this puts it back over the tutorial's gamble slot
    // if that state is active.
    HandleOnGameMineTutorialStateChanged(Tutorial::Instance->IsGameMineTutorialStateActive());
    if (Id != Tutorial::TutorialMineId) return;

    if (step == Tutorial::TutorialStepTapToPlaceMiner) ShowArrowOver(*Stones, 0);
    if (step == Tutorial::TutorialStepBoostMiner) ShowArrowOver(*Stones, 0.7f);
    if (step == Tutorial::TutorialStepTapToCollectGold) {
        Invoke(
            [this] {
                // Checked after the delay, because the slot may have been emptied meanwhile and
                // the arrow would point at nothing.
                if (Gold->IsActive() || Miner->IsActive()) ShowArrowOver(*Gold, 0.05f);
            },
            1);
    }
}

void Mine::HandleOnGameMineTutorialStateChanged(bool isActive) {
    if (Id != Tutorial::TutorialGameMineId) return;
    if (isActive)
        ShowArrowOver(*Stones, 0);
    else
        tutorialArrow->SetActive(false);
}

void Mine::ShowArrowOver(const Node& object, float startHeight) {
    // The arrow's place is fixed above the object; startHeight only goes into its tween.
    tutorialArrow->SetWorldPosition(object.WorldPosition() + Vec3(0, ArrowHeight, 0));
    tutorialArrow->SetActive(true);
    tutorialArrow->GetInChildren<UITutorialArrow>()->StartTween({0, startHeight, 0});
}

}
