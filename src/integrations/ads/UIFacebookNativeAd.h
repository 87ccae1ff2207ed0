/*
 * Declares a panel with two sets of widgets, one for a native ad and one for an offer, and runs
 * its Refresh when the ad changes.
 */
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "platform/NativeAds.h"

namespace Corvask {
struct AppOfTheDayData;
}

namespace Tallowfen::UI {

// Shows the native ad. Without one it shows the app of the day, and without that nothing.
class UIFacebookNativeAd : public Component {
public:
    Image *adCard{}, *facebookCoverImage{};
    Text *facebookTitle{}, *facebookSponsoredText{}, *facebookCallToActionText{};
    Button* facebookCallToActionButton{};

    Image *offerCard{}, *fyberOfferIcon{}, *fyberOfferRewardImage{};
    Text *fyberOfferTitle{}, *fyberOfferDescription{}, *fyberOfferRewardCoins{};
    Button* fyberOfferButton{};
    Sprite defaultOfferIcon;

    void ActionOpenOffer();

private:
    void OnEnable() override;
    void HandleOnNativeAdChanged() { Refresh(); }

    void Refresh();
    void ShowAd(const Sprite& cover);
    void ShowOffer(const Corvask::AppOfTheDayData& offer);

    // Shared ownership keeps this ad object alive for as long as the panel refers to it, even if
    // the controller already holds a newer one.
    std::shared_ptr<platform::NativeAd> nativeAd;
};

}
