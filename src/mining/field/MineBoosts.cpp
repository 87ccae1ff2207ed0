/*
 * Boosts a running mine by moving its end time forward, with a video, an interstitial or no ad at
 * all. OfferBoost notes the slot, BoostCurrentMine chooses the way, and MineProgressBoostAdEnded
 * applies the boost. The noted id is all that links these steps while an ad is running.
 */
#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "integrations/AdjustIoController.h"
#include "mining/field/MineController.h"
#include "offers/ads/FyberController.h"
#include "platform/Push.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using UI::GameScreen;
using UI::UIController;

// Enough to end the first run at once.
constexpr int TutorialBoostFactor = 100;
constexpr float TutorialAdWaitLimit = 10;

bool IsAtBoostStep() {
    return TutorialController::Instance->CurrentTutorialStep() == TutorialController::TutorialStepBoostMiner;
}

}

void MineController::OfferBoost(const MineData& mine) {
    // An id and not a pointer, so the slot is looked up afresh when the boost is applied.
    videoBoostedMineId = mine.Id;
    if (Store::GetBool(BoostAskAgainKey, true))
        UIController::Instance->OpenScreen(GameScreen::BoostMine);
    else
        BoostCurrentMine();
}

void MineController::BoostCurrentMine() {
    if (!TutorialController::Instance->IsInTutorial() || Balancing::Instance->CanShowMinerBoostVideoOnTutorial())
        StartRoutine(BoostMineWithVideoOrInterstitial());
    else
        MinerProgressBoostInstantly();
}

Routine MineController::BoostMineWithVideoOrInterstitial() {
    FyberController& ads = *FyberController::Instance;
    const float limit = IsAtBoostStep() ? TutorialAdWaitLimit : FyberController::RequestWaitLimit;
    co_await ads.WaitUntilAnswered(AdChoice::VideoElseInterstitial, limit);
    // This only logs. The choice below still takes whichever ad is ready.
    if (IsAtBoostStep() && !(ads.IsFyberVideoRequestFinished && ads.IsFyberInterstitialRequestFinished))
        DebugController::Log("Loading video to boost mining during Tutorial took too long, skip the video!");

    if (ads.IsVideoReady()) {
        // Nothing is boosted yet: the id stays noted until MineProgressBoostAdEnded takes it.
        ads.ShowVideo(VideoAdSource::IncreaseMiningProgress);
    } else if (ads.IsInterstitialReady()) {
        // The boost comes before the interstitial, so it does not depend on how that ad ends.
        MinerProgressBoostInstantly();
        ads.ShowInterstitial(VideoAdSource::IncreaseMiningProgress);
    } else if (TutorialController::Instance->IsInTutorial()) {
        MinerProgressBoostInstantly();
    } else {
        UIController::Instance->ShowNoOffer(true);
    }
}

void MineController::MinerProgressBoostInstantly() {
    UIController::Instance->OpenScreen(GameScreen::BoostFeedback);
    MineProgressBoostAdEnded();
}

void MineController::MineProgressBoostAdEnded() {
    // Taking the id resets it to -1, for which GetMineById returns null, so a second call cannot
    // boost the same mine again.
    MineData* mine = GetMineById(std::exchange(videoBoostedMineId, -1));
    if (!mine) return;

    const int factor = TutorialController::Instance->IsInTutorial() ? TutorialBoostFactor : 1;
    // A setting of 30 minutes takes off 1800 seconds, and in the tutorial 180000, which is 50
    // hours.
    const TimeSpan boost = FromSeconds(60.0 * Balancing::Instance->MinerVideoProgressBoostInMinutes * factor);
    // An end time that is now past is not handled here; the next CheckMineProgress finishes the
    // run.
    mine->EndTime = std::clamp(mine->EndTime - boost, EarliestTime, LatestTime);
    mine->IncreaseMineBoostCount();
    AudioLocator::GetAudio()->PlaySound(SoundId::VoiceBoost);
    Changed(*mine);

    AdjustIoController::Instance->WorkingMinerAfterLastVideoBoost = 0;
    platform::Push::Get().DeleteTag("ManyWorkingMinersButNoBoost");
}

void MineController::HandleOnVideoAdAborted() {
    // At this step the player gets the boost without having seen the video through, so the
    // tutorial can go on.
    if (IsAtBoostStep()) MinerProgressBoostInstantly();
}

}
