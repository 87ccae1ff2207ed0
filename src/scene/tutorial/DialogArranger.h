#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {
class UITutorialDynamicOverlayDialog;
}

namespace scene {

// The dynamic dialog's styles cannot know the screen's height or where a list has put a row. This keeps the foreman
// standing on the box and, when the dialog points at something left undimmed, moves box and arrow beside that.
class DialogArranger : public Component {
public:
    explicit DialogArranger(Tallowfen::UI::UITutorialDynamicOverlayDialog& arranged) : dialog(arranged) {}

private:
    void LateUpdate() override;
    // The lowest edge that the box may reach, in its holder's space.
    float Floor() const;
    // The highest edge that it may reach beside a gap.
    float Ceiling() const;
    void StandBeside(float gapTop, float gapBottom);
    float ForemanHeight() const;

    Tallowfen::UI::UITutorialDynamicOverlayDialog& dialog;
    float styledHeight = 0, lowered = -1;
};

}
