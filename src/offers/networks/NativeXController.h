#pragma once

#include "engine/Engine.h"
#include "platform/NativeXSdk.h"

namespace Tallowfen {

// Starts this offer wall when the pre-offerwall lists it, and fetches it again after every visit.
class NativeXController : public Singleton<NativeXController> {
public:
    // False when the wall could not be shown.
    bool ShowAndroidAd() { return ShowAd(AndroidPlacement); }
    bool ShowIosAd() { return ShowAd(IosPlacement); }
    static void FetchAndroidAd() { platform::NativeXSdk::Get().FetchAd(AndroidPlacement); }
    static void FetchIosAd() { platform::NativeXSdk::Get().FetchAd(IosPlacement); }

    // For the platform that the game runs on.
    bool ShowPlatformAd();
    static bool IsPlatformAdFetched();

private:
    static constexpr const char *AndroidPlacement = "offerwall-android", *IosPlacement = "offerwall-ios";

    void OnEnable() override;
    void HandleOnAppStartLoaded();
    static void FetchPlatformAd();
    bool ShowAd(const char* placement);
    void DelegateShowCallback(const std::string& placement, platform::NativeXSdk::AdState state);
};

}
