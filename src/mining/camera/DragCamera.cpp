#include "mining/camera/DragCamera.h"

#include "engine/scene/Gestures.h"
#include "ui/UIController.h"

namespace {

constexpr float CanvasUnitsPerMove = 75;
// In the camera's own axes, for a finger that moves up.
const Vec3 DragDirection{0, -1.3f, -1};
constexpr float RubberBand = 0.8f;
constexpr float ReturnSeconds = 0.3f;

}

void DragCamera::OnCreate() {
    dragRecognizer = GetNode().Get<DragRecognizer>();
    if (dragRecognizer) Listen(dragRecognizer->OnGesture, &DragCamera::MyOnDrag);
}

void DragCamera::MyOnDrag(const Gesture& gesture) {
    switch (gesture.phase) {
        case Gesture::Phase::Started:
            if (isDrag || Tallowfen::UI::UIController::Instance->IsTouchOverUiElement(&gesture)) return;
            isDrag = true;
            momentum = initialMomentum;
            moveDelta = Vec3(0);
            break;
        case Gesture::Phase::Updated: moveDelta = Vec3(gesture.movement / CanvasUnitsPerMove, 0); break;
        case Gesture::Phase::Ended:
            // A drag over the interface must not pull a zoomed camera back.
            if (std::exchange(isDrag, false) && IsOutOfBounds()) ResetDragging();
            break;
    }
}

void DragCamera::LateUpdate() {
    if (isReturning || !isDrag) return;
    if (IsOutOfBounds()) momentum *= RubberBand;
    TranslateCamera(moveDelta.y * momentum);
}

bool DragCamera::IsOutOfBounds() const {
    const float y = GetNode().WorldPosition().y;
    return y < yBoundBottom || y > yBoundTop;
}

void DragCamera::TranslateCamera(float yDelta) {
    if (std::abs(yDelta) > 0.001f) GetNode().Translate(DragDirection * yDelta);
}

// One frame of a quick flick can carry the camera far past an end. Resting there, it would tire every drag before
// that drag got it back in.
Vec3 DragCamera::NearestPositionInBounds() const {
    constexpr float inset = 0.001f;
    const Vec3 position = GetNode().WorldPosition();
    const Vec3 line = GetNode().TransformPoint(DragDirection) - position;
    return position + line * ((std::clamp(position.y, yBoundBottom + inset, yBoundTop - inset) - position.y) / line.y);
}

void DragCamera::ResetDragging() {
    if (!std::exchange(isReturning, true)) StartRoutine(ResetCameraPosition());
}

Routine DragCamera::ResetCameraPosition() {
    Tween::Move(GetNode(), NearestPositionInBounds(), ReturnSeconds).Ease(Ease::OutSine);
    co_await Wait(ReturnSeconds);
    isReturning = false;
}
