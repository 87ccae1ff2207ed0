/*
 * Passes events and user properties on to the analytics service if CanTrack agrees. The plain and
 * the tutorial methods differ just in the flag they hand to it, and SetUserID skips the check.
 * OnCreate starts the service and loads the list of test devices that CanTrack compares with.
 */
#include "integrations/AnalyticsController.h"

#include "core/DebugController.h"
#include "core/GameState.h"
#include "platform/Analytics.h"
#include "tutorial/TutorialController.h"

namespace Tallowfen {

using platform::Analytics;

void AnalyticsController::LogEvent(const std::string& eventName, const Json& properties) {
    if (CanTrack(false)) Analytics::Get().LogEvent(eventName, properties);
}

void AnalyticsController::SetUserProperty(const std::string& property, const std::string& value) {
    if (CanTrack(false)) Analytics::Get().SetUserProperty(property, value);
}

void AnalyticsController::LogTutorialEvent(const std::string& eventName, const Json& properties) {
    if (CanTrack(true)) Analytics::Get().LogEvent(eventName, properties);
}

void AnalyticsController::SetTutorialUserProperty(const std::string& property, const std::string& value) {
    if (CanTrack(true)) Analytics::Get().SetUserProperty(property, value);
}

void AnalyticsController::SetOnceUserProperty(const std::string& property, const std::string& value) {
    if (CanTrack(true)) Analytics::Get().SetOnceUserProperty(property, value);
}

void AnalyticsController::SetUserID(const std::string& userId) {
    Analytics::Get().SetUserId(userId);
}

// A missing controller does not block tracking: without a TutorialController no tutorial is
// assumed, and without a GameState there is no device id to compare.
bool AnalyticsController::CanTrack(bool trackInTutorial) const {
    if (!trackInTutorial && TutorialController::Instance && TutorialController::Instance->IsInTutorial()) return false;
    return !GameState::Instance || std::ranges::count(TestDeviceIds, GameState::Instance->DeviceId) == 0;
}

void AnalyticsController::OnCreate() {
    Analytics::Get().SetLogging(true);
    Analytics::Get().Initialize(Settings::Get("AnalyticsApiKey"));
    // Until this list is filled, no device counts as a test device.
    TestDeviceIds = Settings::GetList("TestDeviceIds");
}

void AnalyticsController::OnStart() {
    DebugController::Log("Amplitude DeviceID: " + Analytics::Get().DeviceId());
}

}
