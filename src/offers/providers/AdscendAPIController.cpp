/*
 * Supplies what is particular to this feed: where its address comes from, what the query carries
 * and how one offer becomes a record. ReadSettings has to run before BuildRequest, which puts the
 * stored address in front of the query. Fetching, filtering and storing the offers are left to
 * OfferProviderClient.
 */
#include "offers/providers/AdscendAPIController.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "engine/data/Encoding.h"
#include "offers/OfferLink.h"
#include "offers/providers/FeedText.h"

namespace Corvask {

using namespace Tallowfen;

void AdscendAPIController::ReadSettings() {
    ANDROID_SERVER_URL = Balancing::Instance->AdscendAndroidServerUrl;
}

HttpRequest AdscendAPIController::BuildRequest() const {
    const auto& player = *GameState::Instance;
    return {.url = ANDROID_SERVER_URL +
                   QueryText({{"subid1", player.UserIdFromServer}, {"limit", "50"}, {"device", player.DeviceId}})};
}

OfferProviderClient::OfferReader AdscendAPIController::Reader() const {
    return [type = feed.type](const Json& offer) {
        OfferPtr record = NewOffer(type, offer["offer_id"], offer["currency_count"]);
        record->Title = TitleText(offer.String("name"));
        record->URL = Link(UrlUnescape(offer.String("click_url")));
        // The scheme is put in front, which makes an address that starts with two slashes whole.
        // Without a string the icon stays empty, and validation then keeps the offer off the list.
        if (offer["image_url"].IsString()) record->IconURL = "http:" + Link(offer["image_url"]);
        record->Description = DescriptionText(offer.String("description"));
        const std::string requirements = DescriptionText(offer.String("requirements"));
        // Isolated, the requirements read in their own direction and stay whole after a description in another.
        if (!requirements.empty()) record->Description += " \u2068(" + requirements + ")\u2069";
        return record;
    };
}

}
