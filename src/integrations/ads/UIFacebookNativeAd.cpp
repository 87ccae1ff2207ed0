/*
 * Fills one advertising slot with a native ad or, if there is none, with the app of the day.
 * Refresh makes that choice, switches the parts of both cards on or off to match, and then fills
 * the visible one through ShowAd or ShowOffer.
 */
#include "integrations/ads/UIFacebookNativeAd.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "integrations/ads/UIFacebookNativeAdController.h"
#include "offers/OfferLink.h"
#include "offers/providers/FyberAPIController.h"

namespace Tallowfen::UI {
namespace {

// The data still belongs to the client, so callers use the pointer at once and do not keep it.
const Corvask::AppOfTheDayData* AppOfTheDay() {
    const auto* client = Corvask::FyberAPIController::Instance;
    return client && client->AppOfTheDayAvailable ? client->Data.get() : nullptr;
}

void SetShown(bool shown, std::initializer_list<Component*> parts) {
    for (Component* part : parts) part->GetNode().SetActive(shown);
}

}

void UIFacebookNativeAd::ActionOpenOffer() {
    // The offer is looked up again at the click; if it is gone by then, nothing opens.
    if (const auto* offer = AppOfTheDay()) OpenOfferLink(offer->URL);
}

void UIFacebookNativeAd::OnEnable() {
    ListenWhileEnabled(UIFacebookNativeAdController::OnNativeAdChanged, &UIFacebookNativeAd::HandleOnNativeAdChanged);
    Refresh();
}

void UIFacebookNativeAd::Refresh() {
    auto* loader = UIFacebookNativeAdController::Instance;
    nativeAd = loader && loader->IsAdAvailable ? loader->CurrentNativeAd : nullptr;
    const auto* offer = nativeAd ? nullptr : AppOfTheDay();
    // Both groups are set each time, so the card shown before disappears, and with neither source
    // the slot is empty.
    SetShown(nativeAd != nullptr,
             {adCard, facebookCoverImage, facebookTitle, facebookSponsoredText, facebookCallToActionButton});
    SetShown(offer != nullptr, {offerCard, fyberOfferIcon, fyberOfferTitle, fyberOfferDescription, fyberOfferButton,
                                fyberOfferRewardImage, fyberOfferRewardCoins});

    if (nativeAd) {
        // loader cannot be null here, since nativeAd is taken from it.
        loader->SetCallToActionButton(*facebookCallToActionButton);
        ShowAd(loader->CurrentNativeAdCoverTexture2D);
    } else if (offer) {
        ShowOffer(*offer);
    }
}

void UIFacebookNativeAd::ShowAd(const Sprite& cover) {
    facebookCoverImage->sprite = cover;
    facebookTitle->SetText(nativeAd->GetContent().title);
    facebookCallToActionText->SetText(nativeAd->GetContent().callToAction);
    // Logged on each Refresh that shows an ad, not once per ad.
    nativeAd->LogImpression();
}

void UIFacebookNativeAd::ShowOffer(const Corvask::AppOfTheDayData& offer) {
    fyberOfferTitle->SetText(offer.Title);
    fyberOfferDescription->SetText(offer.Description);
    fyberOfferRewardCoins->SetText(
        fmt::format("+{} {}", offer.RewardValue, Helpers::GetLocalizedString("Currency.Coins")));
    StartRoutine(Helpers::LoadImage(fyberOfferIcon, offer.IconURL, defaultOfferIcon));
}

}
