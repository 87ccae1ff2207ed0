/*
 * Keeps a sign on the map in step with the survey wall and turns a tap on it into a visit. Changes
 * of screen, configuration and placement lead to CheckSignVisibility, which asks CanShowSign and
 * switches the visuals and both colliders together. A tap sets openedTapResearch; resuming the app
 * or, on iOS, dismissing the wall then asks for finished offers, and the next reward event takes
 * the flag back.
 */
#include "offers/map/StageOfferSign.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/SaveController.h"
#include "engine/scene/Gestures.h"
#include "engine/ui/Text.h"
#include "engine/world/Collider.h"
#include "engine/world/Material.h"
#include "offers/OfferAnalytics.h"
#include "offers/OfferwallController.h"
#include "offers/map/MapTap.h"
#include "offers/networks/TapResearchController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {

void StageOfferSign::OnEnable() {
    ListenWhileEnabled(UI::UIController::OnPostGameScreenChanged, &StageOfferSign::HandleOnPostGameScreenChanged);
    ListenWhileEnabled(Balancing::OnBalancingUpdated, &StageOfferSign::HandleOnBalancingUpdated);
    ListenWhileEnabled(OfferwallController::OnReceiveReward, &StageOfferSign::HandleOnReceiveReward);
    ListenWhileEnabled(TapResearchController::OnTapResearchAvailable, &StageOfferSign::HandleOnSurveysChanged);
    ListenWhileEnabled(TapResearchController::OnTapResearchNotAvailable, &StageOfferSign::HandleOnSurveysChanged);
    ListenWhileEnabled(platform::TapResearchSdk::OnSurveyWallDismissed, &StageOfferSign::HandleOnSurveyWallDismissed);
    ListenWhileEnabled(GetNode().Get<TapRecognizer>()->OnGesture, &StageOfferSign::HandleOnTap);
}

void StageOfferSign::OnStart() {
    ChoosePicture();
    CheckSignVisibility();
}

void StageOfferSign::HandleOnPostGameScreenChanged(UI::GameScreen screen) {
    if (screen == UI::GameScreen::MainScreen) CheckSignVisibility();
}

void StageOfferSign::HandleOnBalancingUpdated() {
    // The map is there before the configuration is.
    ChoosePicture();
    CheckSignVisibility();
}

void StageOfferSign::ChoosePicture() {
    // Without a configuration the static sign is chosen; HandleOnBalancingUpdated chooses again
    // when there is one.
    const bool animated = Balancing::Instance && Balancing::Instance->ShowSurveyAnimation;
    animatedCoinImage->SetActive(animated);
    staticSignBackground->SetActive(!animated);
}

bool StageOfferSign::CanShowSign() const {
    if (!SaveController::Instance || !SaveController::Instance->SavegameLoaded()) return false;
    if (!Balancing::Instance || Balancing::Instance->IsHideActive()) return false;
    // A placement with a survey wall is not enough: the pre-offerwall must also list this sign's
    // task, which is checked below.
    if (!TapResearchController::Instance->IsSurveyWallAvailable() || !PreOfferwallController::Instance) return false;
    return offerType != PreOfferwallType::None &&
           std::ranges::count(PreOfferwallController::Instance->GetAvailablePreOfferwallTasks(), offerType) > 0;
}

void StageOfferSign::SetSignVisibility(bool visible) {
    // The tutorial hides the sign whatever the argument says. HandleOnTap relies on this combined
    // result, not on the argument.
    isActive = visible && !TutorialController::Instance->IsInTutorial();
    visuals->SetActive(isActive);
    signCollider->SetEnabled(isActive);
    mineCollider->SetEnabled(isActive);
    if (!isActive) return;

    signMainText->SetTerm("Sign." + NameOf(offerType) + ".MainText");
    signSubText->SetTerm("Sign." + NameOf(offerType) + ".SubText");
    // This runs again while the sign is already showing. The old endless tween has to end and the
    // color has to return to its start first, or two tweens would write to the same material.
    colorAnimation.Kill();
    signBackgroundMaterial->color = startColor;
    if (!colorTransition) return;
    colorAnimation = Tween::Tint(*signBackgroundMaterial, endColor, colorAnimationDuration)
                         .Loops(Tween::Forever, LoopType::Yoyo)
                         .Ease(easeType);
}

void StageOfferSign::HandleOnTap(const Gesture& tap) {
    // The mine's collider counts as well as the sign's, so a tap on either opens the wall.
    if (isActive && TapHitsMapObject(tap, layerMask, {&signCollider->GetNode(), &mineCollider->GetNode()}))
        ProcessTap();
}

void StageOfferSign::ProcessTap() {
    if (!IsForSurveys()) return;
    DebugController::Log("TapResearch sign selected!");
    if (!TapResearchController::Instance->IsSurveyWallAvailable()) return;
    // Set before the wall opens, so that a dismissal or a resume that follows finds the flag in
    // place.
    openedTapResearch = true;
    TapResearchController::Instance->ShowSurveyWall();
    LogOfferSelected(offerType, "StageSign");
}

void StageOfferSign::HandleOnSurveysChanged() {
    if (IsForSurveys()) CheckSignVisibility();
}

void StageOfferSign::OnApplicationPause(bool paused) {
    // The flag is not cleared here, so each resume asks again until a reward event arrives.
    if (!paused && openedTapResearch) OfferwallController::Instance->CheckFinishedOffers();
}

void StageOfferSign::HandleOnSurveyWallDismissed() {
    // There the wall lies inside the app, which need not resume when it closes.
    if (openedTapResearch && Helpers::IsIosDevice()) OfferwallController::Instance->CheckFinishedOffers();
    HandleOnSurveysChanged();
}

void StageOfferSign::HandleOnReceiveReward(bool hasReceivedCoins) {
    // The exchange stands first, so a reward event ends the visit even if it brought no coins or
    // another screen covers the map. The reward check follows only when both other conditions
    // hold.
    if (std::exchange(openedTapResearch, false) && hasReceivedCoins && IsMapInFront())
        AppStartController::Instance->CheckReward(true);
}

}
