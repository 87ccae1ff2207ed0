/*
 * Turns a touch on the map into an action on the mine under it. A ray through the touched point
 * yields the colliders in reach, and their slots are offered in turn to TapMine until one uses up
 * the tap. TapMine branches on the slot's state: a collectable one is reported to the back end, a
 * running one is offered a boost, and an available one is selected for a start or for the gamble
 * intro. A collected slot is emptied only in the callback, once its report has left.
 */
#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/scene/Gestures.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "mining/field/Mine.h"
#include "mining/field/MineController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Tutorial = TutorialController;

constexpr SoundId CollectSounds[] = {SoundId::VoiceRealize3};
constexpr float TapReach = 1000;
constexpr float PauseAfterFirstGold = 3;

// During the gamble mine tutorial only that tutorial's mine answers. Otherwise TutorialMineId
// answers at any step, and the other mines only after the payout intro step.
bool TutorialAllowsTapOn(int mineId) {
    if (Tutorial::Instance->IsGameMineTutorialStateActive()) return mineId == Tutorial::TutorialGameMineId;
    return mineId == Tutorial::TutorialMineId ||
           Tutorial::Instance->CurrentTutorialStep() > Tutorial::TutorialStepPayoutIntro;
}

}

void MineController::MyOnTap(const Gesture& gesture) {
    if (gesture.touchStartedOverUi || tapDelayActive) return;
    // The delay starts with each accepted tap, even one that hits no mine.
    StartRoutine(ShortTapDelay());

    for (const Collider* hit :
         Collider::RaycastAll(mainCamera->ScreenPointToRay(gesture.position), TapReach, layerMask)) {
        const auto* view = hit->GetNode().GetInParents<Mine>();
        MineData* mine = view ? GetMineById(view->Id) : nullptr;
        if (mine && TutorialAllowsTapOn(mine->Id) && TapMine(*mine)) return;
    }
}

Routine MineController::ShortTapDelay() {
    tapDelayActive = true;
    co_await Wait(Balancing::Instance->TapDelay);
    tapDelayActive = false;
}

bool MineController::TapMine(MineData& mine) {
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepWorkerIntro);
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepTapToPlaceMiner);

    if (mine.IsCanBeCollected) return TapCollectableMine(mine);
    if (mine.IsMiningInProcess) {
        OfferBoost(mine);
        return true;
    }
    return mine.IsActive && TapAvailableMine(mine);
}

bool MineController::TapCollectableMine(MineData& mine) {
    if (Tutorial::Instance->CurrentTutorialStep() < Tutorial::TutorialStepBoostMiner) return false;
    if (std::ranges::count(collectionsUnderway, mine.Id) > 0) return true;
    // Entered before the report is sent, because the callback removes the id. Were it entered
    // afterwards, a callback that came at once would leave the mine blocked.
    collectionsUnderway.push_back(mine.Id);

    // The refill may give the slot another kind of mine at once.
    const bool wasGameMine = mine.IsGameMine;
    // The id is captured instead of the slot, and looked up again when the callback runs.
    auto departure = [id = mine.Id, wasGameMine](bool sent) { Instance->CollectOnceSent(id, wasGameMine, sent); };
    if (wasGameMine) {
        ServerCommunicationController::Instance->SendGambleEnd(0, 1, std::move(departure));
        return false;
    }
    ServerCommunicationController::Instance->SendEarnGoldEnd(std::move(departure));
    return true;
}

// A collection that never leaves would lose the run's gold on both sides, so the mine keeps it until one does.
void MineController::CollectOnceSent(int mineId, bool wasGameMine, bool sent) {
    // Removed whether or not the report left, so that after a failure the mine can be tapped
    // again.
    std::erase(collectionsUnderway, mineId);
    if (!sent) return UI::UIController::Instance->ShowNoInternetConnection(true);
    MineData* mine = GetMineById(mineId);
    // The slot may have changed while the report waited, so it must still be collectable.
    if (!mine || !mine->IsCanBeCollected) return;

    if (Tutorial::Instance->CurrentTutorialStep() <= Tutorial::TutorialStepTapToCollectGold) {
        // Before that step, the run has ended without a boost's feedback to move the tutorial on.
        Tutorial::Instance->SetCurrentTutorialStep(Tutorial::TutorialStepTapToCollectGold);
        Tutorial::Instance->IncreaseTutorialStep(PauseAfterFirstGold);
    }
    Collect(*mine);
    if (wasGameMine)
        Gold::AddGold(1);
    else
        AnalyticsController::Instance->LogEvent("EarnGoldEnd");
}

void MineController::Collect(MineData& mine) {
    // Both flags are cleared before GenerateMines, so that the refill can find this slot free.
    // Changed comes last and announces the state that the refill left.
    mine.IsCanBeCollected = false;
    mine.IsActive = false;
    GenerateMines();
    AudioLocator::GetAudio()->PlaySound(SoundId::PayGold);
    AudioLocator::GetAudio()->PlaySound(Random::Pick(CollectSounds));
    Changed(mine);
}

bool MineController::TapAvailableMine(MineData& mine) {
    if (!Miner::HasFreeMiners() || !Coins::HasEnoughCoins(Balancing::Instance->MinerWageInCoins)) {
        Tutorial::Instance->PostponeGameMineTutorial();
        return false;
    }
    // In the tutorial, from the collecting step on, the tutorial mine uses up the tap without
    // starting another run.
    if (mine.Id == Tutorial::TutorialMineId && Tutorial::Instance->IsInTutorial() &&
        Tutorial::Instance->CurrentTutorialStep() >= Tutorial::TutorialStepTapToCollectGold)
        return true;

    // Set before either branch, as the later start works on the selected slot. The pointer stays
    // good because slots never move.
    currentSelectedMine = &mine;
    if (mine.IsGameMine)
        UI::UIController::Instance->OpenScreen(UI::GameScreen::GambleMineGameIntro);
    else
        ServerCommunicationController::Instance->SendEarnGoldStart(mine.Id);
    return true;
}

void MineController::HandleOnGameStarted() {
    // Map taps stay off until HandleOnGameFinished, so each start needs its finish.
    tapRecognizer->SetEnabled(false);
}

void MineController::HandleOnGameFinished() {
    tapRecognizer->SetEnabled(true);
}

}
