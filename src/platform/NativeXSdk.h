#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace platform {

// An offer wall that is fetched and shown by placement.
class NativeXSdk : public Service<NativeXSdk> {
public:
    struct Account {
        std::string appId, publisherUserName;
    };
    enum class AdState { Shown, Dismissed = 10 };
    using ShowCallback = std::function<void(const std::string& placement, AdState state)>;

    virtual void Initialize(const Account& android, const Account& ios) = 0;
    virtual void FetchAd(const std::string& placement) = 0;
    virtual bool IsAdFetched(const std::string& placement) const = 0;
    // False when there is nothing to show.
    virtual bool ShowAd(const std::string& placement, bool fetchIfNeeded, ShowCallback callback) = 0;
};

}
