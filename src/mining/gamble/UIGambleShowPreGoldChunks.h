#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The gold chunk's progress in per cent, as last announced while this was enabled.
class UIGambleShowPreGoldChunks : public Component {
public:
    Text* goldChunks = nullptr;

private:
    void OnEnable() override;
};

}
