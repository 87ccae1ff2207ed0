#pragma once

#include "engine/Engine.h"

// Moves its node up and down the mountain with a finger that began on the map. Beyond either end the drag tires, and
// letting go there springs back to where the camera was first found beyond it.
class DragCamera : public Component {
public:
    float yBoundTop = 25, yBoundBottom = 15.8f;
    float initialMomentum = 2;

    bool IsOutOfBounds() const;

private:
    void OnCreate() override;
    void LateUpdate() override;

    void MyOnDrag(const Gesture& gesture);
    bool CanStartDrag(const Gesture& gesture) const;
    void TranslateCamera(float yDelta);
    Vec3 PositionWithinReach() const;
    void ResetDragging();
    Routine ResetCameraPosition();

    DragRecognizer* dragRecognizer = nullptr;
    bool isDrag = false, isReturning = false, isDragStartSet = false;
    float momentum = 0;
    Vec3 dragStartPosition{0}, moveDelta{0};
};
