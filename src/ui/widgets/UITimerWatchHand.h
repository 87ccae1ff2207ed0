#pragma once

#include "engine/Engine.h"

// Ticks a stopwatch's hand a quarter turn at a time. It starts after a random wait, so that watches side by side do
// not move in step.
class UITimerWatchHand : public Component {
public:
    Node* watchHandGO = nullptr;

    void StartAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween timerTickTweenSequence;
};
