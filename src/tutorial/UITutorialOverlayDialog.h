#pragma once

#include "engine/Engine.h"
#include "tutorial/DialogStyle.h"
#include "ui/GameScreen.h"

namespace Tallowfen::UI {

// The foreman's dialog at the steps that explain something. A tap moves the tutorial on, except at the two steps
// that wait for the player to do what it said.
class UITutorialOverlayDialog : public Component {
public:
    Node* tutorialOverlayObjects = nullptr;
    Text *titleText = nullptr, *descriptionText = nullptr, *buttonText = nullptr;
    // These may be absent.
    Image* minerForemanImage = nullptr;
    Node* objectMove = nullptr;
    // Takes the taps beside the dialog, except while they belong to the first gold or the sign-in screen.
    Node* wholeScreenTapArea = nullptr;

    void ActionOnDialogTapped();
    void InitDialog(const DialogStyle& style);

private:
    void OnCreate() override { tutorialOverlayObjects->SetActive(false); }
    void OnEnable() override;

    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnTutorialToolTippClosed();
    void HandleOnPostGameScreenChanged(GameScreen gameScreen);
    void ShowStep(int step);
};

}
