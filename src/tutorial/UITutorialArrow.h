#pragma once

#include "engine/Engine.h"

// A pointer that pulses and bobs until it is started anew. It sits on the arrow's picture, inside a holder that says
// where it points.
class UITutorialArrow : public Component {
public:
    bool horizontalMovement = false;
    // It stands on the map, so it moves in metres.
    bool isWorldUI = false;
    bool killOnDisable = false;
    // Hides the holder along with the arrow.
    bool deactivateOnDisable = false;

    // Shows or hides a holder, and starts the arrow inside a shown one.
    static void ShowIn(Node& holder, bool show);

    void StartTween() { StartTween(initPosition); }
    void StartTween(Vec3 startPosition);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Bounce();
    void KillTweens();

    Vec3 initPosition{0};
    Tween scaleTweener, moveTweener;
};
