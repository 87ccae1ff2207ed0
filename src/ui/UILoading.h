#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Follows the start's progress with a bar.
class UILoading : public Component {
public:
    Image* fillImage = nullptr;

private:
    void OnEnable() override;
    void HandleOnAppStartProgressChanged(float progress);
};

}
