/*
 * Configures the SDK after the app start, then goes round in a circle: a placement is requested,
 * stored when it is ready, announced by an event, and requested again when the wall is dismissed.
 */
#include "offers/networks/TapResearchController.h"

#include "core/AppStartController.h"
#include "core/GameState.h"

namespace Tallowfen {

using platform::TapResearchSdk;

void TapResearchController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &TapResearchController::HandleOnAppStartFinished);
    ListenWhileEnabled(TapResearchSdk::OnPlacementReady, &TapResearchController::HandleOnPlacementReady);
    ListenWhileEnabled(TapResearchSdk::OnSurveyWallDismissed, &TapResearchController::HandleOnTapResearchClosed);
}

void TapResearchController::HandleOnAppStartFinished() {
    TapResearchSdk::Get().Configure(apiToken);
    TapResearchSdk::Get().SetUniqueUserIdentifier(GameState::Instance->UserIdFromServer);
    InitTapResearchPlacement();
}

void TapResearchController::InitTapResearchPlacement() const {
    TapResearchSdk::Get().InitPlacement(placementIdentifier);
}

void TapResearchController::HandleOnPlacementReady(const Placement& placement) {
    // Stored before the event is raised, because a listener such as StageOfferSign asks
    // IsSurveyWallAvailable in its handler and would otherwise get the previous answer.
    TapresearchPlacement = placement;
    (placement.isSurveyWallAvailable ? OnTapResearchAvailable : OnTapResearchNotAvailable).Raise();
}

void TapResearchController::ShowSurveyWall() const {
    if (TapresearchPlacement) TapResearchSdk::Get().ShowSurveyWall(*TapresearchPlacement);
}

}
