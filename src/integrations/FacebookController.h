#pragma once

#include "engine/Engine.h"

// Tells the social network that the app is in use, whenever the start has finished.
class FacebookController : public Component {
    void OnEnable() override;
    void HandleOnAppStartFinished();
    void HandleOnInitComplete();
};
