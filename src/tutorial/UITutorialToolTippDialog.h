#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// A small box that points at a button of the bottom bar: the miners' on the left, or the payout's on the right.
class UITutorialToolTippDialog : public Component {
public:
    using OnTutorialToolTippClosedHandler = void();
    static inline Event<OnTutorialToolTippClosedHandler> OnTutorialToolTippClosed;

    Node* tutorialToolTippObjects = nullptr;
    Node* moveRectTransform = nullptr;
    Text *titleText = nullptr, *descriptionText = nullptr;
    Node *arrowLeftObject = nullptr, *arrowRightObject = nullptr;
    Node* background = nullptr;
    // Shown only while an overlay blocks the screen; may be absent.
    Button* button = nullptr;

    void ActionOnToolTippTapped();

private:
    void OnCreate() override { tutorialToolTippObjects->SetActive(false); }
    void OnEnable() override;

    void HandleOnCurrentTutorialStepChanged(int step);
    void InitDialog(int textNumber);
    void SetMoveObjectPosition(float targetX) { moveRectTransform->position.x = targetX; }
    bool IsAnyOverlayActive() const;
};

}
