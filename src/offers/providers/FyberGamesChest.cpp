/*
 * Shows or hides the chest by the balancing settings, on start and again whenever they are
 * updated, and opens the game offers on a tap. Both listeners last while the component is enabled.
 */
#include "offers/providers/FyberGamesChest.h"

#include "core/Balancing.h"
#include "engine/scene/Gestures.h"
#include "engine/world/Collider.h"
#include "offers/OfferAnalytics.h"
#include "offers/map/MapTap.h"
#include "offers/tasks/PreOfferwallController.h"
#include "tutorial/TutorialController.h"

namespace Corvask {

using namespace Tallowfen;

void FyberGamesChest::OnEnable() {
    ListenWhileEnabled(Balancing::OnBalancingUpdated, &FyberGamesChest::UpdateVisibility);
    ListenWhileEnabled(GetNode().Get<TapRecognizer>()->OnGesture, &FyberGamesChest::HandleOnTap);
}

void FyberGamesChest::UpdateVisibility() {
    // Before the settings exist the chest keeps the state it has.
    if (Balancing::Instance) chestVisual->SetActive(!Balancing::Instance->IsHideActive());
}

void FyberGamesChest::HandleOnTap(const Gesture& tap) {
    // During the tutorial a tap neither opens the list nor is logged.
    if (TutorialController::Instance->IsInTutorial()) return;
    if (!TapHitsMapObject(tap, layerMask, {&chestCollider->GetNode(), &GetNode()})) return;
    PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
    LogOfferSelected(PreOfferwallType::FyberGames, "StageSign");
}

}
