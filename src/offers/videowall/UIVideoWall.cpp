/*
 * Runs the video wall's screen by showing one of its panels at a time and reacting to ad events.
 * Enabling it fills in the rewards and picks the first panel by whether the wall is already
 * complete. Leaving the grid or collecting the coins first waits for an ad request, then changes
 * the panel.
 */
#include "offers/videowall/UIVideoWall.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "offers/videowall/VideoWallController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIVideoWall::OnEnable() {
    ListenWhileEnabled(OfferwallController::OnVideoWallCompleted, &UIVideoWall::ShowPreCompleted);
    ListenWhileEnabled(FyberController::OnVideoAdNotAvailable, &UIVideoWall::HandleOnVideoAdNotAvailable);
    ListenWhileEnabled(FyberController::OnVideoAdFinished, &UIVideoWall::HandleOnVideoAdFinished);

    const std::string reward =
        fmt::format("{} {}", Balancing::Instance->VideoWallRewardCoins, Helpers::GetLocalizedString("Currency.Coins"));
    startScreenCoinsReward->SetText(reward);
    completedScreenCoinsReward->SetText(reward);
    Init();
}

void UIVideoWall::Init() {
    // A wall finished earlier opens on its completed state, not on the start.
    VideoWallController::Instance->IsComplete() ? ShowOnly(preCompletedPanel) : ShowStart();
    TutorialController::Instance->ReportDynamicTutorialEnded(PreOfferwallType::VideoWall);
}

void UIVideoWall::ShowOnly(const Node* shown) {
    // Comparing each panel with the wanted one switches the others off in the same pass; null
    // would hide all five.
    for (Node* panel : {startPanel, videoGridPanel, cancelPanel, preCompletedPanel, completedPanel})
        panel->SetActive(panel == shown);
}

void UIVideoWall::SwitchTo(const Node* panel) {
    // The panel changes before the event, so listeners find the new one in place.
    ShowOnly(panel);
    OnVideoWallScreenChanged.Raise();
}

void UIVideoWall::ActionOnVideoGridCancelTapped() {
    StartRoutine(ShowVideoThenCancel());
}

Routine UIVideoWall::ShowVideoThenCancel() {
    // No result is asked for, so the cancel panel follows whether or not a video was shown.
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Video, VideoAdSource::VideoAd);
    ShowCancel();
}

void UIVideoWall::ActionOnGetCoinsTapped() {
    StartRoutine(ShowInterstitialThenCompleted());
}

Routine UIVideoWall::ShowInterstitialThenCompleted() {
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Interstitial, VideoAdSource::VideoWallUsage);
    ShowCompleted();
}

void UIVideoWall::ActionOnCloseTapped() {
    const auto& tutorial = *TutorialController::Instance;
    // Until the tutorial is over and its end message seen, closing leads back to the offers and
    // skips verification.
    if (!tutorial.HasCompletedWholeTutorial() || !tutorial.HasSeenTutorialEndMessage())
        return UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
    OfferwallController::Instance->CheckFinishedOffers();
    UIController::Instance->OpenScreen(GameScreen::OfferwallVerification);
}

void UIVideoWall::ActionOnBackButtonTapped() {
    // On a complete wall, going back counts as closing, so finished offers are still checked.
    if (VideoWallController::Instance->IsComplete()) return ActionOnCloseTapped();
    UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
}

void UIVideoWall::HandleOnVideoAdFinished() {
    // The end of an ad is not yet a confirmed video; the wall first waits for validation.
    VideoWallController::Instance->WaitForAdServerValidation();
    OnVideoWallScreenChanged.Raise();
}

void UIVideoWall::HandleOnVideoAdNotAvailable() {
    UIController::Instance->ShowNoOffer(true);
    UIController::Instance->HideWaitingSpinner();
    OnVideoWallScreenChanged.Raise();
}

}
