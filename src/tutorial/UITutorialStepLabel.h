#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Shows the tutorial's step to a developer. Once hidden, it stays so.
class UITutorialStepLabel : public Component {
public:
    Text* tutorialStepLabel = nullptr;
    // Also outside the development environment.
    bool showLabel = false;

private:
    void OnEnable() override;
    void HandleOnCurrentTutorialStepChanged(int step);
    bool ShowLabel() const;
};

}
