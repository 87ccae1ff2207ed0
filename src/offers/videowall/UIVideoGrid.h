#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

class UIVideoEntry;

// The videos of the wall. As many as have been confirmed are ticked off, from the first on, whichever were tapped.
class UIVideoGrid : public Component {
public:
    std::vector<UIVideoEntry*> videoEntries;

private:
    void OnEnable() override;
    void HandleOnVideoWallVideoFinished();
    void Draw();
};

}
