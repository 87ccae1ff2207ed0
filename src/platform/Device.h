#pragma once

#include <functional>
#include <string>

#include "engine/data/Json.h"
#include "platform/Service.h"

namespace platform {

// A request that the system hands to another app.
struct Intent {
    std::string action;
    std::string uri;
    std::string mimeType;
    // The only app that may take it, if any.
    std::string package;
    Json extras = Json::Object();
    // With a title, the player chooses the app.
    std::string chooserTitle;
};

// What a phone itself provides.
class Device : public Service<Device> {
public:
    using AdvertisingIdHandler = std::function<void(const std::string& id, bool trackingEnabled)>;

    virtual bool IsNetworkReachable() const = 0;
    virtual std::string NetworkAddress() const = 0;

    // False when the device has no advertising id at all; otherwise the handler is called in a later frame.
    virtual bool RequestAdvertisingId(AdvertisingIdHandler handler) = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int ApiLevel() const = 0;
    virtual float ScreenDpi() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    // False when no app takes it.
    virtual bool StartIntent(const Intent& intent) = 0;
    virtual bool IsAppInstalled(const std::string& package) const = 0;

    virtual std::string Clipboard() const = 0;
    // The label names the clip where the system lists its clips.
    virtual void SetClipboard(const std::string& label, const std::string& text) = 0;
};

}
