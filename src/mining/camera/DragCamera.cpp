#include "mining/camera/DragCamera.h"

#include "engine/scene/Gestures.h"
#include "mining/camera/MainCamera.h"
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
            if (!CanStartDrag(gesture)) return;
            isDrag = true;
            momentum = initialMomentum;
            dragStartPosition = GetNode().WorldPosition();
            break;
        case Gesture::Phase::Updated: moveDelta = Vec3(gesture.movement / CanvasUnitsPerMove, 0); break;
        case Gesture::Phase::Ended:
            isDragStartSet = false;
            // A drag that was ignored must not pull a zoomed camera back.
            if (std::exchange(isDrag, false) && IsOutOfBounds()) ResetDragging();
            break;
    }
}

// A drag during a zoom would spring back to a point off the mountain's line.
bool DragCamera::CanStartDrag(const Gesture& gesture) const {
    const auto* zoom = GetNode().Get<Tallowfen::MainCamera>();
    return !isDrag && !(zoom && zoom->IsAwayFromMap()) &&
           !Tallowfen::UI::UIController::Instance->IsTouchOverUiElement(&gesture);
}

void DragCamera::LateUpdate() {
    if (isReturning || !isDrag) return;
    if (IsOutOfBounds()) {
        if (!std::exchange(isDragStartSet, true)) dragStartPosition = PositionWithinReach();
        momentum *= RubberBand;
    } else {
        dragStartPosition = GetNode().WorldPosition();
    }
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
Vec3 DragCamera::PositionWithinReach() const {
    constexpr float reach = 0.1f;
    const Vec3 position = GetNode().WorldPosition();
    const Vec3 line = GetNode().TransformPoint(DragDirection) - position;
    return position + line * ((std::clamp(position.y, yBoundBottom - reach, yBoundTop + reach) - position.y) / line.y);
}

void DragCamera::ResetDragging() {
    if (!std::exchange(isReturning, true)) StartRoutine(ResetCameraPosition());
}

Routine DragCamera::ResetCameraPosition() {
    Tween::Move(GetNode(), dragStartPosition, ReturnSeconds).Ease(Ease::OutSine);
    co_await Wait(ReturnSeconds);
    isReturning = false;
}
