#pragma once

#include "engine/Engine.h"
#include "platform/BannerAds.h"

namespace platform {

// Shows a sample where the banner would be.
class DesktopBannerAds : public Component, public BannerAds {
public:
    Node* sample = nullptr;

    std::unique_ptr<BannerView> CreateBottomBanner(const std::string& adUnitId, Vec2 size) override;
};

}
