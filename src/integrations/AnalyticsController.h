#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Tallowfen {

// The one way to the analytics service. During the tutorial only the calls that say so get through, and from a test
// device nothing but the user id. Properties are a JSON object, with enumerations by name:
//     LogEvent("OfferSelected", Json::Object({{"OfferType", NameOf(type)}, {"Source", "PreOfferwall"}}));
class AnalyticsController : public Singleton<AnalyticsController> {
public:
    std::vector<std::string> TestDeviceIds;

    void LogEvent(const std::string& eventName, const Json& properties = {});
    void SetUserProperty(const std::string& property, const std::string& value);

    // These also pass during the tutorial.
    void LogTutorialEvent(const std::string& eventName, const Json& properties);
    void SetTutorialUserProperty(const std::string& property, const std::string& value);
    void SetOnceUserProperty(const std::string& property, const std::string& value);
    void SetUserID(const std::string& userId);

    bool CanTrack(bool trackInTutorial) const;

private:
    void OnCreate() override;
    void OnStart() override;
};

}
