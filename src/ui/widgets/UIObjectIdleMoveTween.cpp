/*
 * Waits for its own node to pop in, moves it once to the far end, then swings it between there and
 * its starting height without end. The first leg is a tween of its own whose completion starts the
 * loop. Both are held in idleMoveTween, so KillTween stops whichever is running.
 */
#include "ui/widgets/UIObjectIdleMoveTween.h"

#include "ui/widgets/UIObjectScaleInTween.h"

namespace Tallowfen::UI {

void UIObjectIdleMoveTween::OnEnable() {
    ListenWhileEnabled(UIObjectScaleInTween::OnScaleInComplete, &UIObjectIdleMoveTween::HandleOnScaleInComplete);
}

void UIObjectIdleMoveTween::HandleOnScaleInComplete(Node& poppedIn) {
    if (&poppedIn != &GetNode()) return;
    // Taken at the first pop-in only. A later one may find the node where a killed tween left it,
    // and reading the position again would let the resting place drift.
    if (!isInit) spawnPosition = GetNode().position;
    isInit = true;
    StartIdleMoveTween();
}

void UIObjectIdleMoveTween::StartIdleMoveTween() {
    Reset();
    // With a spawn height of 100, an offset of 10 and direction -1, the far end is 90.
    const float farEnd = spawnPosition.y + yTweenOffset * static_cast<float>(tweenStartDirection);
    idleMoveTween = Tween::AnchorPosY(GetNode(), farEnd, tweenDuration)
                        .Ease(Ease::InOutSine)
                        .Delay(delay)
                        .OnComplete(Guarded(&UIObjectIdleMoveTween::FloatEndlessly));
}

void UIObjectIdleMoveTween::FloatEndlessly() {
    // The node stands at the far end here, so the first pass leads back to the spawn height and
    // the yoyo returns it.
    idleMoveTween = Tween::AnchorPosY(GetNode(), spawnPosition.y, tweenDuration)
                        .Ease(Ease::InOutSine)
                        .Delay(delay)
                        .Loops(Tween::Forever, LoopType::Yoyo);
}

void UIObjectIdleMoveTween::Reset() {
    KillTween();
    GetNode().position = spawnPosition;
}

}
