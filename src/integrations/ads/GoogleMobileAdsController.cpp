/*
 * Creates the bottom banner, hides it and requests its first ad.
 */
#include "integrations/ads/GoogleMobileAdsController.h"

#include "platform/Device.h"

namespace Tallowfen {

void GoogleMobileAdsController::OnCreate() {
    constexpr const char* ModelWithoutBanner = "SM-N910F";

    BannerViewBottom = platform::BannerAds::Get().CreateBottomBanner(Settings::Get("BannerAdUnitId"),
                                                                     platform::BannerAds::MediumRectangle);
    BannerViewBottom->Hide();
    // On the excluded model the banner exists but stays empty, so callers still find an object.
    if (!Contains(platform::Device::Get().Model(), ModelWithoutBanner)) BannerViewBottom->Load({"game"});
}

}
