#pragma once

#include <string>

#include "engine/base/Event.h"
#include "platform/Service.h"

namespace platform {

// A survey wall that is reached through a placement.
class TapResearchSdk : public Service<TapResearchSdk> {
public:
    struct Placement {
        std::string identifier;
        bool isSurveyWallAvailable = false;
    };

    // The answer to InitPlacement, in a later frame.
    static inline Event<void(const Placement& placement)> OnPlacementReady;
    static inline Event<void(const Placement& placement)> OnSurveyWallDismissed;

    virtual void Configure(const std::string& apiToken) = 0;
    virtual void SetUniqueUserIdentifier(const std::string& userId) = 0;
    virtual void InitPlacement(const std::string& identifier) = 0;
    virtual void ShowSurveyWall(const Placement& placement) = 0;
};

}
