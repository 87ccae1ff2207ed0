/*
 * Builds the request for this feed from the balancing settings, the device and the player's
 * locale, and reads its offers into records. ReadSettings copies the settings into the fields that
 * BuildRequest uses, so it has to run first, and a later change in Balancing has no effect until
 * it runs again. The title and description are nested one level down in the reply.
 */
#include "offers/providers/MiyukiAPIController.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "engine/data/Encoding.h"
#include "offers/OfferLink.h"
#include "offers/providers/FeedText.h"

namespace Corvask {

using namespace Tallowfen;

void MiyukiAPIController::ReadSettings() {
    const auto& config = *Balancing::Instance;
    SERVER_URL = config.MiyukiUrl;
    BASE64_ANDROID_KEY = config.MiyukiAndroidKey;
    MM_CH = config.MiyukiCH;
    MM_PL = config.MiyukiPL;
}

HttpRequest MiyukiAPIController::BuildRequest() const {
    // Rounded to the nearest second, not cut off: 10.6 seconds count as 11.
    const auto now = std::chrono::round<std::chrono::seconds>(Clock::UtcNow());
    const HttpFields parameters = {
        {"mm_ch", MM_CH},
        {"mm_pl", MM_PL},
        {"mm_c", Localization::RegionCode()},
        {"mm_l", Localization::LanguageCode()},
        {"mm_userid", Helpers::GetUniqueID()},
        {"mm_os", "android"},
        {"mm_dt", Helpers::IsTablet() ? "tablet" : "phone"},
        {"mm_dvidt", "adid"},
        {"mm_dvaid", GameState::Instance->DeviceId},
        {"_t", std::to_string(ToUnixSeconds(now))},
    };
    // The key is encoded here, whatever its name suggests. Secret returns it unencoded.
    return {.url = SERVER_URL + QueryText(parameters),
            .headers = {{"Authorization", "Basic " + Base64Encode(BASE64_ANDROID_KEY)}}};
}

OfferProviderClient::OfferReader MiyukiAPIController::Reader() const {
    return [type = feed.type](const Json& offer) {
        OfferPtr record = NewOffer(type, offer["campaign"], offer["credits"]);
        record->Title = TitleText(offer["content_parameters"].String("title"));
        record->Description = DescriptionText(offer["content_parameters"].String("description"));
        record->URL = UrlUnescape(offer.String("clickUrl"));
        record->IconURL = offer.String("bannerUrl");
        return record;
    };
}

}
