/*
 * Launches the game on either platform, tries six analytics operations and looks at which of them
 * appear among the recorded service calls. The tests run that trial during the tutorial, on a
 * listed test device, and again once the device id has stopped matching the list.
 */
#include "core/GameState.h"
#include "integrations/AnalyticsController.h"
#include "integrations/IntegrationTest.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class AnalyticsGates : public IntegrationTest {
protected:
    // Tries every operation and names those that reached the service.
    std::vector<std::string> WhatPasses() {
        // Taking the calls also empties the record, so the second take holds just what the six
        // operations caused, without the calls of the start.
        game->TakeCalls();
        auto& analytics = *AnalyticsController::Instance;
        analytics.LogEvent("event");
        analytics.SetUserProperty("property", "");
        analytics.LogTutorialEvent("tutorial event", Json::Object());
        analytics.SetTutorialUserProperty("tutorial property", "");
        analytics.SetOnceUserProperty("once", "");
        analytics.SetUserID("id");

        std::vector<std::string> passed;
        // Each operation is given a different first argument, so that argument alone tells which
        // one got through.
        for (const Json& call : game->TakeCalls()) passed.push_back(call["args"].Members().at(0).second.AsString());
        return passed;
    }
};
ON_BOTH_PLATFORMS(AnalyticsGates);

TEST_P(AnalyticsGates, TheTutorialLetsOnlyItsOwnCallsThrough) {
    Launch();
    WaitUntilStarted();
    EXPECT_THAT(WhatPasses(), ElementsAre("tutorial event", "tutorial property", "once", "id"));
    EXPECT_TRUE(HasUserProperty("TutorialStepReached", "1"));
    EXPECT_THAT(Milestones(), Contains("InstallInTutorial"));
    EXPECT_THAT(Calls("Social", "ActivateApp"), SizeIs(1));
}

TEST_P(AnalyticsGates, ATestDeviceSendsOnlyTheUserId) {
    options.settings.Set("TestDeviceIds", Json::Array({"abc"}));
    StartPastTutorial(Json::Object({{"state", R"({"device_id":"abc"})"}}));
    EXPECT_THAT(WhatPasses(), ElementsAre("id"));

    // Changed in place, without a restart: the gate reads the id at each call, and "ABC" does not
    // match the listed "abc".
    GameState::Instance->DeviceId = "ABC";
    EXPECT_THAT(WhatPasses(), SizeIs(6));
}

}
