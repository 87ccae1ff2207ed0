/*
 * Switches the map camera off while an offer or payout screen is open, and flies it to a mine when
 * a game starts and back when it ends. Both flights are pairs of tweens, one for the field of view
 * and one for the node's position. The isZoomed flag pairs start and finish, so a second start, or
 * a finish without a start, changes nothing.
 */
#include "mining/camera/MainCamera.h"

#include "engine/world/Camera.h"
#include "mining/gamble/GambleMineGame.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr float MapFieldOfView = 50, ZoomedFieldOfView = 20;
constexpr float ZoomDistance = 25, ZoomLift = 2.25f;
constexpr float ZoomSeconds = 1, ZoomBackDelay = 2;

}

void MainCamera::SetMainCamera(bool setActive) {
    GetMainCamera()->SetEnabled(setActive);
}

void MainCamera::OnCreate() {
    *mainCamera = GetNode().Get<Camera>();
}

void MainCamera::OnEnable() {
    ListenWhileEnabled(UI::UIController::OnGameScreenChanged, &MainCamera::HandleOnGameScreenChanged);
    ListenWhileEnabled(GambleMineGame::OnGameStarted, &MainCamera::HandleOnZoomToMine);
    ListenWhileEnabled(GambleMineGame::OnGameFinished, &MainCamera::ZoomBack);
}

void MainCamera::HandleOnGameScreenChanged(UI::GameScreen gameScreen) {
    using enum UI::GameScreen;
    SetMainCamera(gameScreen != PayOut && gameScreen != PreOfferwall && gameScreen != UniversalOfferwall);
}

void MainCamera::HandleOnZoomToMine(Vec3 position, int) {
    if (std::exchange(isZoomed, true)) return;
    Node& node = GetNode();
    // On its way back the camera is off the line that dragging keeps it on.
    if (!returnMove.IsActive()) oldPosition = node.WorldPosition();
    // Stops the way back, which would pull against the new zoom. It must come after the check
    // above, which asks whether that move is still active.
    returnMove.Kill();
    Tween::KillAll(*GetMainCamera());

    Tween::FieldOfView(*GetMainCamera(), ZoomedFieldOfView, ZoomSeconds).Ease(Ease::OutQuint);
    // The camera stops 25 units short of the mine along its own line of sight and 2.25 higher.
    // Looking along +z at a mine at (4, 10, 0), it ends at (4, 12.25, -25).
    Tween::Move(node, position - node.Forward() * ZoomDistance + Vec3(0, ZoomLift, 0), ZoomSeconds);
}

void MainCamera::ZoomBack() {
    if (!std::exchange(isZoomed, false)) return;
    Tween::FieldOfView(*GetMainCamera(), MapFieldOfView, ZoomSeconds).Ease(Ease::OutQuint).Delay(ZoomBackDelay);
    returnMove = Tween::Move(GetNode(), oldPosition, ZoomSeconds).Delay(ZoomBackDelay);
}

}
