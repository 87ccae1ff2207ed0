/*
 * Waits one to four seconds, then loops four ticks of half a second with a second's rest after
 * each, so a full round takes 4 x 1.5 = 6 seconds.
 */
#include "ui/widgets/UITimerWatchHand.h"

void UITimerWatchHand::OnEnable() {
    watchHandGO->rotation = Vec3(0);
    Invoke(&UITimerWatchHand::StartAnimation, 1 + Random::Range(0.0f, 3.0f));
}

void UITimerWatchHand::OnDisable() {
    timerTickTweenSequence.Kill();
    // Without this a hand disabled during its wait would still start ticking.
    CancelInvoke(&UITimerWatchHand::StartAnimation);
}

void UITimerWatchHand::StartAnimation() {
    timerTickTweenSequence.Kill();
    timerTickTweenSequence = Tween::Sequence(*watchHandGO);
    for (float angle : {-90.0f, -180.0f, -270.0f, -360.0f})
        timerTickTweenSequence.Append(Tween::Rotate(*watchHandGO, {0, 0, angle}, 0.5f)).AppendInterval(1);
    timerTickTweenSequence.Loops(Tween::Forever);
}
