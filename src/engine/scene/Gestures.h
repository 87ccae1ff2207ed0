#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

struct Gesture {
    enum class Phase { Started, Updated, Ended };

    Phase phase = Phase::Ended;
    // In pixels from the bottom left.
    Vec2 position{0};
    // Since the last report, in canvas units, so that a drag feels the same on every screen.
    Vec2 movement{0};
    bool touchStartedOverUi = false;
};

// Recognisers hear every touch, also one on the interface, after the interface has had it.
class GestureRecognizer : public Component {
public:
    Event<void(const Gesture& gesture)> OnGesture;

    static inline Event<void(const Gesture&gesture)> OnAnyTap, OnAnyDrag;
};

// Reports a finger that is lifted without having been dragged. The phase is always Ended.
class TapRecognizer : public GestureRecognizer {
    void OnEnable() override;
};

// Reports once a frame while a finger is being dragged; a resting finger has a movement of zero.
class DragRecognizer : public GestureRecognizer {
    void OnEnable() override;
};

}
