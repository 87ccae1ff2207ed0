/*
 * Stands in for the social SDK, logging its calls and finishing initialization through a deferred
 * callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/Social.h"
#include "platform/desktop/CallLog.h"

namespace platform {

// Always starts, and records the activations.
class DesktopSocial : public Component, public Social {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onComplete) override {
        CallLog::Record("Social", "Initialize");
        // Set before the callback is queued, so IsInitialized is already true when onComplete
        // runs.
        initialized = true;
        Invoke(std::move(onComplete), 0);
    }
    void ActivateApp() override { CallLog::Record("Social", "ActivateApp"); }

private:
    bool initialized = false;
};

}
