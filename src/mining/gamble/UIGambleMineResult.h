#pragma once

#include "engine/Engine.h"

// The screen after a gamble game. Closing it plays a video, if one is ready.
class UIGambleMineResult : public Component {
public:
    void ActionClose();
};
