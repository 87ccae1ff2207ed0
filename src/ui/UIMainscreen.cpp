/*
 * Turns taps on the main screen's buttons into screen changes, and keeps the sound button, the
 * tutorial arrow and the sale banner in step with state held elsewhere. Several taps first pass a
 * check for the tutorial, and some also one for the wheel lying on top. OnEnable subscribes to the
 * events and then sets button, banner and arrow once, since nothing was heard while the component
 * was disabled. From then on the tick rewrites the banner's label and takes the banner down when
 * the last sale ends.
 */
#include "ui/UIMainscreen.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Text.h"
#include "mining/shop/IABController.h"
#include "offers/OfferLink.h"
#include "offers/feedback/UIVideoBoost.h"
#include "offers/tasks/PreOfferwallController.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialArrow.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

using Corvask::SpecialOfferController;
using Tutorial = TutorialController;

bool IsFreeToUse() {
    return !Tutorial::Instance->IsInTutorial();
}

bool IsAtStep(int step) {
    return Tutorial::Instance->CurrentTutorialStep() == step;
}

// After a spin the main screen is shown beneath the wheel, for the sake of its counters.
bool IsBeneathWheel() {
    return UIController::Instance->CurrentGameScreen() == GameScreen::WheelOfFortune;
}

// A controller that does not exist counts as no offer.
bool IsSpecialOfferActive() {
    return SpecialOfferController::Instance && SpecialOfferController::Instance->IsSpecialOfferActive();
}

}

void UIMainscreen::OnEnable() {
    ListenWhileEnabled(Tutorial::OnCurrentTutorialStepChanged, &UIMainscreen::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(UIVideoBoost::OnBoostSuccessfullFeedbackClosed,
                       &UIMainscreen::HandleOnBoostSuccessfullFeedbackClosed);
    ListenWhileEnabled(SpecialOfferController::OnSpecialOfferStateChanged,
                       &UIMainscreen::HandleOnSpecialOfferStateChanged);
    ListenWhileEnabled(TimeController::OnTickAction, &UIMainscreen::HandleOnTickAction);
    ShowSoundButton(*GameState::IsSoundMutedByUser);
    UpdateSaleBanner();
    // The step may have changed behind another screen.
    HandleOnCurrentTutorialStepChanged(Tutorial::Instance->CurrentTutorialStep());
}

void UIMainscreen::ActionOpenShop() {
    // The shop intro step is the one point in the tutorial at which this button works.
    if (IsFreeToUse() || IsAtStep(Tutorial::TutorialStepShopIntro_Skipped))
        UIController::Instance->OpenScreen(GameScreen::Shop);
}

void UIMainscreen::ActionOpenSupport() {
    if (IsFreeToUse()) OpenOfferLink(Balancing::Instance->FacebookSupportUrl);
}

void UIMainscreen::ActionOpenDailyReward() {
    UIController::Instance->OpenScreen(GameScreen::DailyReward);
}

void UIMainscreen::ActionOpenRecruitScreen() {
    if (IsFreeToUse() && !IsBeneathWheel()) UIController::Instance->OpenScreen(GameScreen::RecruitMiner);
}

void UIMainscreen::ActionOpenPayoutScreen() {
    // During the tutorial only a step that leads to the payouts gets past this line.
    if (!IsFreeToUse() && !Tutorial::LeadsToPayouts(Tutorial::Instance->CurrentTutorialStep())) return;
    // This comes before the check below, so the tap counts for the tutorial even when payment is
    // disabled or the wheel lies on top and no screen opens.
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepPayoutMenuInfo);
    if (!IsBeneathWheel() && Balancing::Instance->IsPaymentEnabled())
        UIController::Instance->OpenScreen(GameScreen::PayOut);
}

void UIMainscreen::ActionOpenOfferwall() {
    if (IsFreeToUse() && !IsBeneathWheel()) PreOfferwallController::Instance->OpenPreOfferwall();
}

void UIMainscreen::SetMuted(bool mute) {
    ShowSoundButton(mute);
    AudioLocator::GetAudio()->SetMuteState(mute, true);
}

// Exactly one of the two buttons is active, so a tap on the visible one always asks for the
// opposite state.
void UIMainscreen::ShowSoundButton(bool isMuted) {
    soundOnButton->SetActive(!isMuted);
    soundOffButton->SetActive(isMuted);
}

void UIMainscreen::HandleOnCurrentTutorialStepChanged(int step) {
    UITutorialArrow::ShowIn(*tutorialArrow, Tutorial::LeadsToPayouts(step));
}

// Closing the boost's feedback is what finishes the shop intro step; opening the shop does not.
void UIMainscreen::HandleOnBoostSuccessfullFeedbackClosed() {
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepShopIntro_Skipped);
}

bool UIMainscreen::IsAnySaleActive() {
    return (IABController::Instance && IABController::Instance->IsSaleAvailable()) || IsSpecialOfferActive();
}

void UIMainscreen::UpdateSaleBanner() {
    const bool isActive = IsAnySaleActive();
    saleShopButton->SetActive(isActive);
    saleTimerText->GetNode().SetActive(isActive);
    if (isActive) CheckSaleTimer();
}

// While a sale runs, a tick only rewrites the label. On the first tick after the end the label is
// still active, so the banner is hidden once, and later ticks find nothing to do.
void UIMainscreen::HandleOnTickAction() {
    if (IsAnySaleActive())
        CheckSaleTimer();
    else if (saleTimerText->GetNode().IsActive())
        UpdateSaleBanner();
}

// Call this only while a sale is active. The second branch uses IABController without a null
// check, relying on IsAnySaleActive: if no special offer runs, the sale must come from there. A
// special offer wins when both are on. A shop sale with no time left keeps the last label.
void UIMainscreen::CheckSaleTimer() {
    if (IsSpecialOfferActive())
        SetSaleTimerLabel(SpecialOfferController::Instance->GetActiveSpecialOffer()->GetTimeLeftInSale());
    else if (const TimeSpan timeLeft = IABController::Instance->GetTimeLeftInSale(); timeLeft > 0s)
        SetSaleTimerLabel(timeLeft);
}

void UIMainscreen::SetSaleTimerLabel(TimeSpan timeLeft) {
    saleTimerText->SetText(Helpers::GetTimerString(timeLeft, true));
}

}
