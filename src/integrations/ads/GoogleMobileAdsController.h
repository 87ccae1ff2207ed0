#pragma once

#include <memory>

#include "engine/Engine.h"
#include "platform/BannerAds.h"

namespace Tallowfen {

// Owns the one banner, which is loaded once and starts hidden. Others only show and hide it.
class GoogleMobileAdsController : public Singleton<GoogleMobileAdsController> {
public:
    // Null until the controller is created.
    std::unique_ptr<platform::BannerView> BannerViewBottom;

private:
    void OnCreate() override;
};

}
