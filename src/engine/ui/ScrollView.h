#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

// Clips everything below its node to the node's rectangle.
class Mask : public Component {};

// A list that scrolls up and down, with momentum and a rubber band at its ends. The content is a child anchored at
// the top, so its position's y is how far the list is scrolled. A disabled view still clips, but holds the content
// wherever it is put.
class ScrollView : public Mask {
public:
    Node* content = nullptr;
    float velocity = 0;
    // Raised with the normalized position in every frame in which the content has moved.
    Event<void(Vec2 position)> OnValueChanged;

    // 1 at the top, 0 at the bottom. A list that fits is at its top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void SetNormalizedPosition(Vec2 position) { SetVerticalNormalizedPosition(position.y); }
    void StopMovement() { velocity = 0; }

    // In canvas units, up being positive.
    void Drag(float movement);
    void EndDrag() { dragging = false; }
    void ScrollBy(float distance);

private:
    void OnDisable() override;
    void LateUpdate() override;
    float Range() const;

    bool dragging = false;
    float reported = 0;
};

}
