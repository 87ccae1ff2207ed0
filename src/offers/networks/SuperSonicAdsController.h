#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// Starts this offer wall and knows whether that worked.
class SuperSonicAdsController : public Singleton<SuperSonicAdsController> {
public:
    // Asks for the wall in any case; false when it has not been set up.
    bool ShowOfferwall() const;

private:
    void OnEnable() override;
    void HandleOnAppStartLoaded();
    void HandleOfferwallInitSuccessEvent() { isOfferwallInit = true; }
    void HandleOfferwallInitFailEvent() { isOfferwallInit = false; }

    bool isOfferwallInit = false;
};

}
