/*
 * Describes this feed to OfferProviderClient: the token goes in a header, and the payout is
 * converted from money to coins. The key is also what Secret gives to be masked in the log.
 */
#include "offers/providers/InstalAPIController.h"

#include "core/Balancing.h"
#include "engine/data/Encoding.h"
#include "offers/OfferLink.h"
#include "offers/providers/FeedText.h"

namespace Corvask {

using namespace Tallowfen;

void InstalAPIController::ReadSettings() {
    SERVER_URL = Balancing::Instance->InstalUrl;
    BASE64_KEY = Balancing::Instance->InstalKey;
}

HttpRequest InstalAPIController::BuildRequest() const {
    return {.url = SERVER_URL + QueryText({{"page", "1"}, {"limit", "100"}}),
            .headers = {{"Authorization", "Token " + BASE64_KEY}}};
}

OfferProviderClient::OfferReader InstalAPIController::Reader() const {
    return [type = feed.type, multiplier = Balancing::Instance->InstalCoinMultiplier](const Json& offer) -> OfferPtr {
        // A null record is refused by MayBeListed.
        if (offer.String("os") == "IOS") return nullptr;
        const auto money = ParseNumber(offer.String("payout"));
        // A payout of "0.5" with a multiplier of 100 gives 50. Text that is no number gives an
        // empty value, and the reward stays 0.
        OfferPtr record = NewOffer(type, offer["id"], money ? Json(*money * multiplier) : Json());
        record->Title = TitleText(offer.String("app_name"));
        record->URL = UrlUnescape(offer.String("tracking_url"));
        record->IconURL = offer.String("app_icon_url");
        return record;
    };
}

}
