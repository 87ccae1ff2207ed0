/*
 * Alternates shakes and random pauses: each finished shake schedules the next PlayTween, and
 * disabling cancels the one that is scheduled.
 */
#include "mining/effects/ChestShakeTween.h"

#include "engine/world/ParticleSystem.h"

namespace Corvask {

void ChestShakeTween::OnDisable() {
    tween.Rewind();
    CancelInvoke(&ChestShakeTween::PlayTween);
}

void ChestShakeTween::OnTweenComplete() {
    Invoke(&ChestShakeTween::PlayTween, Random::Range(minWaitTime, maxWaitTime));
}

void ChestShakeTween::PlayTween() {
    // PlayTween can also be called from outside during a pause; the shake already scheduled would
    // then cut into this one.
    CancelInvoke(&ChestShakeTween::PlayTween);
    tween.Rewind();
    tween = Tween::ShakeScale(GetNode(), duration, strength, vibrato, randomness)
                .OnComplete(Guarded(&ChestShakeTween::OnTweenComplete));
    if (fx) fx->Play();
}

}
