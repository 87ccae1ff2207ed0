/*
 * Signs the request for this feed and reads its reply into two lists, all offers and the free
 * games. BuildURLWithParameters makes the signed address. ReplyReading extends the base reader
 * with the games and the support address, and HandleFullList then stores them after the base has
 * stored its own list. The app id and the secret come from FyberController, which must exist
 * before a request is built.
 */
#include "offers/providers/FyberAPIController.h"

#include "core/GameState.h"
#include "engine/data/Encoding.h"
#include "offers/OfferLink.h"
#include "offers/ads/FyberController.h"
#include "offers/providers/FeedText.h"
#include "platform/Device.h"

namespace Corvask {
namespace {

using namespace Tallowfen;
using OfferType = FyberAPIController::FyberOfferTypes;
using enum FyberAPIController::FyberOfferTypes;

bool HasAnyType(const Json& offer, std::initializer_list<OfferType> wanted) {
    return std::ranges::any_of(offer["offer_types"].Items(), [&](const Json& type) {
        return std::ranges::count(wanted, static_cast<OfferType>(type.Int("offer_type_id"))) > 0;
    });
}

// Types 112 and 101 together pass; 112 alone does not, nor do 112 and 101 with 103 beside them.
bool IsFreeApp(const Json& offer) {
    return HasAnyType(offer, {Free}) && HasAnyType(offer, {Download}) &&
           !HasAnyType(
               offer, {MobileSubscription, Shopping, InformationRequest1, InformationRequest2, DataGeneration, Dating});
}

// Gives "109,106,112,101". The feed gets the numbers, so a new enumerator in the middle of the
// enum would shift the later ones and change the request.
std::string RequestedTypes() {
    std::vector<std::string> ids;
    for (OfferType type : {Games, Gaming, Free, Download}) ids.push_back(std::to_string(static_cast<int>(type)));
    return Join(ids, ",");
}

std::string AndroidVersion() {
    const int level = platform::Device::Get().ApiLevel();
    if (level > 0) return std::to_string(level);
    Log::Warning("Error while trying to detect AndroidOS version: the device reports no API level");
    return "4.4";
}

}

FyberAPIController::FyberAPIController() : Singleton({PreOfferwallType::Fyber}) {}

void FyberAPIController::ReadSettings() {
    SERVER_URL = Settings::Get("FyberFeedUrl");
}

std::string FyberAPIController::Secret() const {
    return FyberController::Instance->ApiKey;
}

HttpRequest FyberAPIController::BuildRequest() const {
    return {.url = BuildURLWithParameters()};
}

std::string FyberAPIController::BuildURLWithParameters() const {
    const auto& player = *GameState::Instance;
    // The digest covers the parameters in the order of their keys, and their values as the feed will decode them.
    const HttpFields parameters = {
        {"appid", FyberController::Instance->AppId},
        {"google_ad_id", player.DeviceId},
        {"google_ad_id_limited_tracking_enabled", player.IsGoogleAdIdLimitTrackingEnabled ? "true" : "false"},
        {"locale", ToLower(Localization::RegionCode())},
        {"offer_types", RequestedTypes()},
        {"os_version", AndroidVersion()},
        {"timestamp", std::to_string(ToUnixSeconds(Clock::UtcNow() + Clock::UtcOffset()))},
        {"uid", player.UserIdFromServer},
    };
    const std::string query = QueryText(parameters);
    // The hash goes last because it is taken over all the other parameters, with the secret
    // straight after them. The secret itself is not part of the address.
    return SERVER_URL + query + "hashkey=" + Sha1Hex(UrlUnescape(query) + Secret());
}

OfferProviderClient::OfferReader FyberAPIController::Reader() const {
    return [type = feed.type](const Json& offer) {
        OfferPtr record = NewOffer(type, offer["offer_id"], offer["payout"]);
        record->Title = TitleText(offer.String("title"));
        // u0026 is JSON's escape for an ampersand without its backslash, so a=1u0026b=2 becomes
        // a=1&b=2.
        record->URL = Replace(Link(offer["link"]), "u0026", "&");
        record->IconURL = Link(offer["thumbnail"]["lowres"]);
        record->Description = DescriptionText(offer.String("teaser"));
        return record;
    };
}

// The result is kept with each offer, and GetNextAppOfTheDay passes over paying offers that fail
// it. Its fallback to the first offer does not look at it.
std::function<bool(const Json& offer)> FyberAPIController::AppOfTheDayTest() const {
    return IsFreeApp;
}

// The games are records of their own, as the list's are, and the support address comes with them.
OfferProviderClient::ReplyReader FyberAPIController::ReplyReading() const {
    return [list = OfferProviderClient::ReplyReading(), readOffer = Reader()](const Json& reply) {
        ReadReply read = list(reply);
        if (const Json& url = reply["information"]["support_url"]; url.IsString()) read.details = url;
        // Without a list the games are not read either, so HandleFullList can treat both lists
        // alike.
        if (read.list)
            for (const Json& offer : FirstOffers(reply["offers"]))
                if (IsFreeApp(offer) && HasAnyType(offer, {Gaming, Games})) read.others.push_back(readOffer(offer));
        return read;
    };
}

void FyberAPIController::HandleFullList(ReadReply& reply) {
    OfferProviderClient::HandleFullList(reply);
    if (reply.details.IsString()) supportUrl = reply.details.AsString();
    // A reply without a list leaves the earlier games in place. The event below is raised all the
    // same, so a listener cannot take it as a sign of new offers.
    if (reply.list) {
        GameOffers = std::move(reply.others);
        DropRepeatedTitles(GameOffers);
    }
    OnFyberOffersLoaded.Raise();
}

// Does nothing until a reply has brought a support address.
void FyberAPIController::StartSupport() const {
    if (!supportUrl.empty()) OpenOfferLink(supportUrl);
}

}
