/*
 * Chooses the dialog's look by whether one more miner fits, and runs the recruiting. A routine
 * waits for the ad answer and then takes the first way open: video, interstitial, or neither. The
 * last two add the miner here; the video branch adds none, as its reward comes by another path.
 * The dialog closes after any of them.
 */
#include "mining/dialogs/UIRecruitMiner.h"

#include "core/DebugController.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/dialogs/DismissSounds.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "offers/ads/FyberController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIRecruitMiner::AddMinerInstantly() {
    // The device counts the miner first, then the server is told. Callers check for room
    // themselves.
    Miner::AddMiner(1, false);
    ServerCommunicationController::Instance->SendAddMiner();
    AudioLocator::GetAudio()->PlaySound(SoundId::VoiceHello);
}

bool UIRecruitMiner::IsCrewFull() {
    return !Miner::CanAddMiner(1);
}

void UIRecruitMiner::OnEnable() {
    // Reads the stored count, which all later checks go by.
    Miner::GetMinerCount();
    const bool isFull = IsCrewFull();
    titleText->SetTerm(isFull ? "Recruit.Full.Title" : "Recruit.Title");
    descriptionText->SetTerm(isFull ? "Recruit.Full.Desc" : "Recruit.Desc");
    recruitButton->SetActive(!isFull);
    fullCrewButton->SetActive(isFull);
    if (picture) picture->sprite = isFull ? spriteFullCrew : spriteRecruit;
}

void UIRecruitMiner::AddMiner() {
    // Looks again, as the crew may have filled up since the dialog was enabled and its buttons
    // were set.
    if (IsCrewFull()) return ActionClose(false);
    StartRoutine(AddMinerWithVideoOrInterstitial());
}

Routine UIRecruitMiner::AddMinerWithVideoOrInterstitial() {
    DebugController::Log("AddMinerWithVideoOrInterstitial");
    FyberController& ads = *FyberController::Instance;
    // Readiness is read only after this wait; asked earlier, a video still loading would be passed
    // over.
    co_await ads.WaitUntilAnswered(AdChoice::VideoElseInterstitial);

    if (ads.IsVideoReady()) {
        // This miner arrives as a finished offer.
        DebugController::Log("AddMinerWithVideoOrInterstitial VideoReady");
        ads.ShowVideo(VideoAdSource::RecruitNewMiner);
    } else if (ads.IsInterstitialReady()) {
        DebugController::Log("AddMinerWithVideoOrInterstitial Interstital");
        // Added before the interstitial is shown, so the miner does not depend on how the ad ends.
        AddMinerInstantly();
        ads.ShowInterstitial(VideoAdSource::RecruitNewMiner);
    } else {
        DebugController::Log("AddMinerWithVideoOrInterstitial ForFree");
        AddMinerInstantly();
    }
    ActionClose(false);
}

void UIRecruitMiner::ActionClose(bool dismissed) {
    if (dismissed) PlayDismissSound();
    // Goes back to the screen that was open before, not to a fixed one.
    UIController::Instance->CloseMainScreenFeedbackPanel(GetNode(), UIController::Instance->PreviousGameScreen());
}

void UIRecruitMiner::ActionSendToWork() {
    Miner::UseFreeMiner(false);
}

void UIRecruitMiner::ActionFinishWork() {
    // Frees one miner and pays a single gold for the work.
    Miner::FreeMiner();
    Gold::AddGold(1);
}

}
