/*
 * Decides whether a tap belongs to the map, first by the state of the UI and then by a ray from
 * the main camera through the tapped point.
 */
#include "offers/map/MapTap.h"

#include "engine/scene/Gestures.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "mining/camera/MainCamera.h"
#include "ui/UIController.h"

namespace Tallowfen {

using UI::UIController;

bool IsMapInFront() {
    return !UIController::Instance->IsAnyUiScreenOpen() && !UIController::Instance->IsAnyOverlayActive();
}

bool TapHitsMapObject(const Gesture& tap, std::uint32_t layerMask, std::initializer_list<const Node*> objects) {
    if (!IsMapInFront() || UIController::Instance->IsTouchOverUiElement(&tap)) return false;
    constexpr float Reach = 1000;
    // Takes every hit within reach, so a collider in front does not hide a listed node behind it.
    const auto hits =
        Collider::RaycastAll(MainCamera::GetMainCamera()->ScreenPointToRay(tap.position), Reach, layerMask);
    return std::ranges::any_of(hits, [&](const Collider* hit) { return std::ranges::count(objects, &hit->GetNode()); });
}

}
