/*
 * Plays the winner's texts in each time the node is enabled, and after a fixed delay reports the
 * opened tickets and lets the player close it. Disabling stops both the tween and the delayed
 * call, so the next enabling starts afresh.
 */
#include "rewards/season/UIRaffleWinnerAnimation.h"

#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/UIWeeklyRaffle.h"

namespace Tallowfen::UI {

void UIRaffleWinnerAnimation::OnEnable() {
    Init();
    StartAnimation();
}

void UIRaffleWinnerAnimation::OnDisable() {
    winningSequency.Kill();
    CancelInvoke();
}

void UIRaffleWinnerAnimation::Init() {
    constexpr float offScreen = 600;
    textTitleWon->scale = Vec3(0);
    textDescWon->position.x = -offScreen;
    textNoteWon->position.x = offScreen;
    animationIsDone = false;
}

void UIRaffleWinnerAnimation::StartAnimation() {
    winningSequency = Tween::Sequence(*this)
                          .Append(Tween::Scale(*textTitleWon, 1, ANIMATION_LENGTH))
                          .Append(Tween::LocalMoveX(*textDescWon, 0, ANIMATION_LENGTH / 2))
                          .Append(Tween::LocalMoveX(*textNoteWon, 0, ANIMATION_LENGTH / 2))
                          .Ease(Ease::OutBack);
    // This delay runs apart from the sequence, so changing the tweens does not move the moment of
    // the report.
    Invoke(&UIRaffleWinnerAnimation::OnAnimationDone, ANIMATION_LENGTH);
}

void UIRaffleWinnerAnimation::OnAnimationDone() {
    animationIsDone = true;
    Corvask::SeasonChallengeController::SendOpenedTicketsToServer();
}

void UIRaffleWinnerAnimation::ActionClose() {
    if (!animationIsDone) return;
    // Without a raffle screen to go back from, the node hides itself.
    if (uiWeeklyRaffle)
        uiWeeklyRaffle->ActionBack();
    else
        GetNode().SetActive(false);
}

}
