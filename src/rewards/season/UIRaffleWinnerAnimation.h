#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

class UIWeeklyRaffle;

// Celebrates the fifth golden ticket, and reports it to the back end before it can be closed.
class UIRaffleWinnerAnimation : public Component {
public:
    static constexpr float ANIMATION_LENGTH = 1.5f;

    Node *textTitleWon{}, *textDescWon{}, *textNoteWon{};
    // May be absent.
    UIWeeklyRaffle* uiWeeklyRaffle = nullptr;

    void ActionClose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void StartAnimation();
    void OnAnimationDone();

    Tween winningSequency;
    bool animationIsDone = false;
};

}
