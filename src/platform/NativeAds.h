#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "platform/Service.h"

namespace platform {

// An ad that the game lays out itself. Its content is known once it has loaded.
class NativeAd {
public:
    struct Content {
        std::string title;
        std::string callToAction;
        std::string iconUrl;
        std::string coverUrl;
    };

    virtual ~NativeAd() = default;

    // The service handles taps on these buttons itself.
    virtual void RegisterView(Node& view, const std::vector<Button*>& clickable) = 0;
    // One of the two is called in a later frame, unless the ad has been disposed of by then.
    virtual void Load(std::function<void()> onLoaded, std::function<void(const std::string& error)> onFailed) = 0;
    virtual const Content& GetContent() const = 0;
    virtual void LogImpression() = 0;

    virtual bool IsLive() const = 0;
    virtual void Dispose() = 0;
};

class NativeAds : public Service<NativeAds> {
public:
    virtual void AddTestDevice(const std::string& deviceHash) = 0;
    virtual std::shared_ptr<NativeAd> Create(const std::string& placementId) = 0;
};

}
