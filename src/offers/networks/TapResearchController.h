#pragma once

#include "engine/Engine.h"
#include "platform/TapResearchSdk.h"

namespace Tallowfen {

// Starts the survey network and keeps its latest placement, which is asked for anew after every visit of the wall.
class TapResearchController : public Singleton<TapResearchController> {
public:
    using Placement = platform::TapResearchSdk::Placement;
    // One of them is raised for every placement that is reported.
    static inline Event<void()> OnTapResearchAvailable, OnTapResearchNotAvailable;

    std::optional<Placement> TapresearchPlacement;

    bool IsSurveyWallAvailable() const { return TapresearchPlacement && TapresearchPlacement->isSurveyWallAvailable; }
    // Does nothing before the first placement.
    void ShowSurveyWall() const;

private:
    void OnEnable() override;
    void HandleOnAppStartFinished();
    void HandleOnPlacementReady(const Placement& placement);
    void HandleOnTapResearchClosed() { InitTapResearchPlacement(); }
    void InitTapResearchPlacement() const;

    std::string apiToken = Settings::Get("TapResearchApiToken");
    std::string placementIdentifier = Settings::Get("TapResearchPlacementIdentifier");
};

}
