/*
 * Runs the endless pulse and bob of a tutorial arrow. ShowIn switches the holder and starts the
 * arrow, StartTween resets it, and Bounce sets up both tweens at the end of the frame.
 */
#include "tutorial/UITutorialArrow.h"

void UITutorialArrow::ShowIn(Node& holder, bool show) {
    holder.SetActive(show);
    if (show) holder.GetInChildren<UITutorialArrow>()->StartTween();
}

void UITutorialArrow::OnCreate() {
    initPosition = GetNode().LocalPosition();
}

void UITutorialArrow::OnDisable() {
    if (killOnDisable) KillTweens();
    if (deactivateOnDisable) GetNode().Parent()->SetActive(false);
}

void UITutorialArrow::StartTween(Vec3 startPosition) {
    KillTweens();
    initPosition = startPosition;
    GetNode().SetLocalPosition(startPosition);
    GetNode().scale = Vec3(1);
    StartRoutine(Bounce());
}

Routine UITutorialArrow::Bounce() {
    co_await EndOfFrame();
    constexpr float leg = 0.6f;
    Node& node = GetNode();
    const float rest = horizontalMovement ? initPosition.x : initPosition.y;
    // On the map the peak is relative, so a rest of 1.2 swings to 1.5. On a canvas it is the fixed
    // local coordinate 8, whatever the rest position.
    const float peak = isWorldUI ? rest + 0.3f : 8;
    scaleTweener = Tween::Scale(node, isWorldUI ? Vec3(0.8f, 1.2f, 1) : Vec3(0.92f, 1.08f, 1), leg);
    moveTweener = horizontalMovement ? Tween::LocalMoveX(node, peak, leg) : Tween::LocalMoveY(node, peak, leg);
    for (Tween tween : {scaleTweener, moveTweener}) tween.Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void UITutorialArrow::KillTweens() {
    // Also stops a Bounce still waiting for the frame to end, which would otherwise start tweens
    // after this call.
    StopAllRoutines();
    scaleTweener.Kill();
    moveTweener.Kill();
}
