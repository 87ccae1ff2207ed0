#pragma once

#include "engine/Engine.h"

// Stops a version that is too old. Its one button leads to the store.
class UIForceUpdate : public Component {
public:
    void ActionOpenStore();
};
