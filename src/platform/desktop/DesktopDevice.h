#pragma once

#include <set>
#include <string>

#include "engine/Engine.h"
#include "platform/Device.h"

namespace platform {

// A computer in the part of a phone. Addresses go to the browser and texts to the clipboard only when the game has a
// window; under a script they are just recorded.
class DesktopDevice : public Singleton<DesktopDevice>, public Device {
public:
    bool networkReachable = true;
    bool reachesDesktop = false;
    std::set<std::string> installedApps;
    // Raised with every address the game opens, so that a stand-in can play the far end.
    static inline Event<void(const std::string& url)> OnUrlOpened;

    bool IsNetworkReachable() const override { return networkReachable; }
    std::string NetworkAddress() const override { return "127.0.0.1"; }

    bool RequestAdvertisingId(AdvertisingIdHandler handler) override;
    std::string UniqueIdentifier() const override;
    std::string Model() const override { return "Desktop"; }
    std::string OperatingSystem() const override;
    int ApiLevel() const override;
    float ScreenDpi() const override;

    void OpenUrl(const std::string& url) override;
    bool StartIntent(const Intent& intent) override;
    bool IsAppInstalled(const std::string& package) const override { return installedApps.contains(package); }

    std::string Clipboard() const override;
    void SetClipboard(const std::string& label, const std::string& text) override;

private:
    std::string clipboard;
};

}
