#include "offers/providers/AnnecyAPIController.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "engine/data/Encoding.h"
#include "offers/OfferLink.h"
#include "offers/providers/AppOfTheDayController.h"
#include "offers/providers/FeedText.h"
#include "rewards/payout/PayoutController.h"

namespace Corvask {
namespace {

using namespace Tallowfen;

// No tracking link needs more. A follow-up reply of a few kilobytes could otherwise double a link with each entry.
constexpr std::size_t MaxLinkLength = 8 << 10;
// A reply may list any number of follow-up calls; the rest are dropped.
constexpr std::size_t MaxLazyCalls = 30;

// The length that Replace would give, found without building it.
std::size_t ReplacedLength(std::string_view text, std::string_view from, std::string_view to) {
    std::size_t length = text.size();
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at + from.size()))
        length = length - from.size() + to.size();
    return length;
}

}

AnnecyAPIController::AnnecyAPIController() : Singleton({PreOfferwallType::Annecy}) {}

void AnnecyAPIController::OnEnable() {
    OfferProviderClient::OnEnable();
    ListenWhileEnabled(PayoutController::OnPayoutLocaleInfoLoaded,
                       &AnnecyAPIController::HandleOnPayoutLocaleInfoLoaded);
}

void AnnecyAPIController::HandleOnPayoutLocaleInfoLoaded(const std::string& country, const std::string& language) {
    LocalCountryCode = country;
    LocalLanguageCode = language;
    isLocaleInfoLoaded = true;
    if (isAppCompleteStarted) StartIfListed();
}

void AnnecyAPIController::HandleOnAppStartFinished() {
    if (isLocaleInfoLoaded) StartIfListed();
    isAppCompleteStarted = true;
}

void AnnecyAPIController::ReadSettings() {
    token = Balancing::Instance->AnnecyToken;
    SERVER_URL = Balancing::Instance->AnnecyServerUrl;
}

HttpRequest AnnecyAPIController::Authorized(std::string url) const {
    HttpRequest request{.url = std::move(url)};
    // A reply may list follow-up addresses on any host, and the token is for the feed's own.
    if (UrlOrigin(request.url) == UrlOrigin(SERVER_URL)) request.headers = {{"Authorization", "Bearer " + token}};
    return request;
}

HttpRequest AnnecyAPIController::BuildRequest() const {
    return Authorized(SERVER_URL + QueryText({{"user_id", GameState::Instance->UserIdFromServer},
                                              {"advertiser_id", GameState::Instance->DeviceId},
                                              {"platform", "android"},
                                              {"country", LocalCountryCode},
                                              {"locale", LocalLanguageCode}}));
}

OfferProviderClient::OfferReader AnnecyAPIController::Reader() const {
    return [type = feed.type](const Json& offer) {
        OfferPtr record = NewOffer(type, {}, offer["credits"]);
        record->Title = TitleText(offer.String("title"));
        record->Description = DescriptionText(offer.String("text"));
        record->URL = Link(offer["tracking_url"]);
        record->IconURL = Link(offer["image_url"]);
        record->LazyId = offer.String("lazy_id");
        record->IsLazy = offer.Flag("lazy");
        return record;
    };
}

// Everything lies under "data": the offers, and the addresses of the follow-up calls, which are the details. A reply
// without it leaves the details missing.
OfferProviderClient::ReplyReader AnnecyAPIController::ReplyReading() const {
    return [readOffer = Reader(), log = LogTextMaker()](const Json& reply) {
        ReadReply read;
        if (!reply.Has("data")) return read;
        read.logText = log(reply);
        const Json& data = reply["data"];
        if (data["offers"].IsArray()) {
            auto& offers = read.list.emplace();
            for (const Json& element : FirstOffers(data["offers"]))
                offers.push_back({readOffer(element), element.IsObject()});
        }
        read.details = Json::Array();
        for (const Json& address : data["lazy_calls"].Items())
            if (address.IsString() && read.details.Items().size() < MaxLazyCalls) read.details.Add(Link(address));
        return read;
    };
}

void AnnecyAPIController::HandleFullList(ReadReply& reply) {
    if (!reply.details.Exists()) return;
    LogReply(reply);
    if (!reply.list) return;
    AllOffers.clear();
    for (const ReadOffer& element : *reply.list) {
        const OfferPtr& offer = element.offer;
        offer->CanShow = !offer->IsLazy;
        if (AppOfTheDayController::Instance->ValidateCurrentAppOfTheDay(*offer)) AllOffers.push_back(offer);
    }
}

// The app of the day comes from the offers that the follow-up calls complete.
Routine AnnecyAPIController::FetchAppOfTheDayOffer() {
    std::vector<std::string> addresses;
    {
        // The reply is let go before the calls, which take a while.
        std::optional<ReadReply> reply;
        Routine fetch = Fetch(BuildRequest(), ReplyReading(), &reply);
        co_await fetch;
        if (reply)
            for (const Json& address : reply->details.Items()) addresses.push_back(address.AsString());
    }
    for (const std::string& address : addresses) co_await FetchLazyOffers(address);
}

Routine AnnecyAPIController::FetchLazyOffers(std::string url) {
    std::optional<ReadReply> reply;
    // The completions alone, read on the worker as any reply is.
    ReplyReader completions = [](const Json& lazyReply) {
        ReadReply read;
        if (const Json& list = lazyReply["data"]["lazy_offers"]; list.IsArray()) read.details = list;
        return read;
    };
    Routine fetch = Fetch(Authorized(url), std::move(completions), &reply);
    co_await fetch;
    if (!reply || !reply->details.IsArray()) co_return;
    for (const Json& completion : reply->details.Items()) CompleteLazyOffer(completion);
    appOfTheDayOffers = ShowableOffers();
}

void AnnecyAPIController::CompleteLazyOffer(const Json& completion) {
    const std::string lazyId = completion.String("lazy_id");
    const std::string search = completion["tracking_url"].String("search");
    const std::string replacement = completion["tracking_url"].String("replace");
    if (lazyId.empty() || search.empty() || replacement.empty()) return;

    const auto found = std::ranges::find(AllOffers, lazyId, &AppOfTheDayData::LazyId);
    if (found == AllOffers.end()) return;
    // A link that would grow past any use is not completed, and its offer is not shown.
    if (ReplacedLength((*found)->URL, search, replacement) > std::max(MaxLinkLength, (*found)->URL.size())) {
        (*found)->CanShow = false;
        return;
    }
    (*found)->URL = Replace((*found)->URL, search, replacement);
    (*found)->CanShow = true;
}

OfferList AnnecyAPIController::ShowableOffers() const {
    OfferList showable;
    std::ranges::copy_if(AllOffers, std::back_inserter(showable), &AppOfTheDayData::CanShow);
    return showable;
}

void AnnecyAPIController::GetNextAppOfTheDay() {
    AppOfTheDayAvailable = !appOfTheDayOffers.empty();
    if (!AppOfTheDayAvailable) return;
    Data = appOfTheDayOffers.back();
    appOfTheDayOffers.pop_back();
    Data->RewardType = AppOfTheDayData::CoinReward;
}

}
