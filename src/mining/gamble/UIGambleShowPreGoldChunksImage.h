#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Fills a picture with the gold chunk's progress. It starts empty whenever it is shown.
class UIGambleShowPreGoldChunksImage : public Component {
public:
    Image* goldChunk = nullptr;

private:
    void OnEnable() override;
};

}
