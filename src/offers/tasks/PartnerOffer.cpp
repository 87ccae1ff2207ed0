/*
 * Works out, for a type that is a partner, whether the player may see it now, what it pays and
 * which link it opens. PartnerOffer::Of is the single entry: the row planner uses its listing and
 * coins, and a tap uses its link. Nothing is cached, so country and received rewards are checked
 * anew on each call. Balancing and GameState must exist before the first call, even for a type
 * that is no partner.
 */
#include "offers/tasks/PartnerOffer.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "offers/OfferLink.h"
#include "offers/providers/AnnecyAPIController.h"

namespace Tallowfen {
namespace {

// Gives an empty text while the controller has no instance, so offers can be asked for before it
// exists.
std::string Country() {
    const auto* locale = Corvask::AnnecyAPIController::Instance;
    return locale ? locale->LocalCountryCode : "";
}

// The comparison is exact, including upper and lower case, and an empty list admits nobody.
bool IsIn(const std::vector<std::string>& countries) {
    return std::ranges::count(countries, Country()) > 0;
}

// The id has already been through QueryValue here, so the link builders insert it as it is and
// must not convert it again.
std::string User() {
    return QueryValue(GameState::Instance->UserIdFromServer);
}

std::string TrackerLink(PreOfferwallType partner) {
    // The token's key comes from the type's name: "Zoru" reads "ZoruTrackerToken". A new partner
    // with such a link needs a setting of that name.
    return fmt::format("{}{}?label={}", Settings::Get("AttributionTrackerUrl"),
                       Settings::Get(NameOf(partner) + "TrackerToken"), User());
}

std::string LovooLink() {
    return fmt::format("{}?user={}&publisher={}&country_code={}", Settings::Get("LovooUrl"), User(),
                       QueryValue(Settings::Get("LovooPublisher")), QueryValue(Country()));
}

std::string SorrelbayLink() {
    // The numbers refer to the arguments by position, and the package id, number 3, is used twice.
    // Inserting an argument in the middle shifts all that follow.
    return fmt::format("{0}?link={1}?brackwendID={2}&apn={3}&amv=10007&isi={4}&ibi={3}",
                       Settings::Get("DynamicLinkUrl"), Settings::Get("SorrelbayPageUrl"), User(),
                       Settings::Get("SorrelbayPackageId"), Settings::Get("SorrelbayAppStoreId"));
}

}

// An unlisted partner still comes back with coins and link, only with isListed false. PartnerRow
// needs the difference: an unlisted partner may become a placeholder, while a type that is no
// partner goes on to the other sources.
std::optional<PartnerOffer> PartnerOffer::Of(PreOfferwallType type) {
    using enum PreOfferwallType;
    const auto& config = *Balancing::Instance;
    const auto& player = *GameState::Instance;
    switch (type) {
        case Ostrevel:
            return {{IsIn(config.OstrevelCountriesWhiteList), config.OstrevelRewardCoins, TrackerLink(type)}};
        case Vantorel: return {{!player.CoinsForVantorelReceived, config.VantorelRewardCoins, TrackerLink(type)}};
        case Glimmerdune:
            return {{!player.CoinsForGlimmerduneReceived, config.GlimmerduneRewardCoins, TrackerLink(type)}};
        case Fennacle: return {{!player.CoinsForFennacleReceived, config.FennacleRewardCoins, TrackerLink(type)}};
        case Harrowind:
            return {{IsIn(config.HarrowindCountriesWhiteList), config.HarrowindRewardCoins, TrackerLink(type)}};
        case Zoru: return {{IsIn(config.ZoruCountriesWhiteList), config.ZoruRewardCoins, TrackerLink(type)}};
        case Lovoo:
            // Both conditions must hold here: a player in a listed country loses the offer as soon
            // as its reward was received.
            return {{!player.CoinsForLovooReceived && IsIn(config.LovooCountriesWhiteList), config.LovooRewardCoins,
                     LovooLink()}};
        case ABCMouse:
            return {{!player.CoinsForABCMouseReceived && IsIn(config.ABCMouseCountriesWhiteList),
                     config.ABCMouseRewardCoins, Settings::Get("WebServiceUrl") + "abcmouse/" + User()}};
        case Sorrelbay:
            return {{IsIn(config.SorrelbayCountriesWhiteList), config.SorrelbayRewardCoins, SorrelbayLink()}};
        // Never listed by itself: it takes Sorrelbay's row where the messenger is installed.
        case SorrelbayInstant:
            return {{false, config.SorrelbayRewardCoins,
                     Settings::Get("SorrelbayMessengerUrl") + "?ref=brackwend_" + User()}};
        default: return std::nullopt;
    }
}

}
