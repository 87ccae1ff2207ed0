#pragma once

#include "engine/Engine.h"
#include "platform/NativeAds.h"

namespace platform {

// Hands out a sample ad, whose picture and link are the settings "SampleAdPictureUrl" and "SampleAdUrl". Without a
// network, or without a placement id, there is no ad.
class DesktopNativeAds : public Component, public NativeAds {
public:
    void AddTestDevice(const std::string& deviceHash) override;
    std::shared_ptr<NativeAd> Create(const std::string& placementId) override;
};

}
