#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Lights its dots one after another; each then fades within a second.
class UIWaitingSpinner : public Component {
public:
    std::vector<Image*> dots;

private:
    void OnEnable() override;
    void Update() override;
    Routine HighlightDot(int i);
};

}
