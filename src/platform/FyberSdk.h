#pragma once

#include <map>
#include <string>

#include "engine/base/Event.h"
#include "platform/AdFormat.h"
#include "platform/Service.h"

namespace platform {

// The network that supplies rewarded videos, interstitials and an offer wall. A request is answered in a later frame
// by one of the first three events, or never.
class FyberSdk : public Service<FyberSdk> {
public:
    struct Request {
        AdFormat format = AdFormat::RewardedVideo;
        // The network's server hands these to our back end when the ad is completed.
        std::map<std::string, std::string> parameters;
        bool notifyUserOnCompletion = true;
    };

    // A loaded ad, good for one showing.
    struct Ad {
        AdFormat format = AdFormat::RewardedVideo;
        int id = 0;
    };

    struct Result {
        AdFormat format = AdFormat::RewardedVideo;
        bool ok = true;
        std::string message;
    };
    // The message of a video that was watched to its end.
    static constexpr const char* VideoFinished = "CLOSE_FINISHED";

    static inline Event<void(const Ad& ad)> OnAdAvailable;
    static inline Event<void(AdFormat format)> OnAdNotAvailable;
    static inline Event<void(AdFormat format, const std::string& description)> OnRequestFailed;
    static inline Event<void(const Ad& ad)> OnAdStarted;
    static inline Event<void(const Result& result)> OnAdFinished;

    virtual void Start(const std::string& appId, const std::string& userId, const std::string& securityToken) = 0;
    virtual void ReportInstall(const std::string& appId) = 0;
    virtual void RequestAd(const Request& request) = 0;
    virtual void Show(Ad ad) = 0;
};

}
