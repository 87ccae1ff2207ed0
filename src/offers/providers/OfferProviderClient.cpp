#include "offers/providers/OfferProviderClient.h"

#include <set>

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "offers/providers/AppOfTheDayController.h"
#include "offers/providers/FeedText.h"

namespace Corvask {
namespace {

using namespace Tallowfen;

bool MayBeListed(const OfferPtr& offer) {
    const auto* rules = AppOfTheDayController::Instance;
    return offer && rules && rules->ValidateCurrentAppOfTheDay(*offer) &&
           !rules->CurrentAppOfTheDayRequestAlreadyAdded(*offer);
}

}

void OfferProviderClient::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &OfferProviderClient::HandleOnAppStartFinished);
}

void OfferProviderClient::StartIfListed() {
    if (!Balancing::Instance->IsInPreOfferwallActive(feed.type)) return;
    ReadSettings();
    Refresh();
}

void OfferProviderClient::Refresh() {
    StartRoutine(FetchAllOffers());
    StartRoutine(FetchAppOfTheDayOffer());
}

Routine OfferProviderClient::Fetch(HttpRequest request, Json* reply) const {
    const bool polled = feed.transport == Transport::Polled;
    const HttpCall call = Http::Send(std::move(request));
    co_await call.Finished(polled ? 0.1f : 0);
    if (polled ? call.Response().IsNetworkError() : call.Response().IsError()) co_return;
    *reply = ParseFeed(call.Response().body);
    if (!reply->Exists()) *reply = nullptr;
}

Routine OfferProviderClient::FetchAllOffers() {
    Json reply;
    co_await Fetch(BuildRequest(), &reply);
    if (reply.Exists()) HandleFullList(reply);
}

void OfferProviderClient::HandleFullList(const Json& reply) {
    LogReply(reply);
    const Json& list = reply[feed.listKey];
    if (!list.IsArray()) return;
    AllOffers.clear();
    for (const Json& element : FirstOffers(list))
        if (const OfferPtr offer = ReadOffer(element); MayBeListed(offer)) AllOffers.push_back(offer);
    DropRepeatedTitles(AllOffers);
}

Routine OfferProviderClient::FetchAppOfTheDayOffer() {
    Json reply;
    co_await Fetch(BuildRequest(), &reply);
    if (!reply.Exists()) co_return;
    const Json& list = reply[feed.listKey];
    appOfTheDayOffersJSON.reset();
    if (const auto first = FirstOffers(list); list.IsArray()) appOfTheDayOffersJSON.emplace(first.begin(), first.end());
    GetNextAppOfTheDay();
}

void OfferProviderClient::GetNextAppOfTheDay() {
    if (!appOfTheDayOffersJSON) return;
    auto& pool = *appOfTheDayOffersJSON;
    // Without a candidate that pays, the first offer is taken as it is.
    auto chosen = pool.begin();
    int bestPayout = 0;
    for (auto element = pool.begin(); element != pool.end(); ++element) {
        const OfferPtr offer = ReadOffer(*element);
        if (!MayBeListed(offer) || !MayBeAppOfTheDay(*element) || offer->FyberPayout <= bestPayout) continue;
        bestPayout = offer->FyberPayout;
        chosen = element;
    }

    Data = nullptr;
    if (chosen != pool.end()) {
        if (chosen->IsObject()) Data = ReadOffer(*chosen);
        pool.erase(chosen);
    }
    AppOfTheDayAvailable = Data != nullptr;
    if (Data) Data->RewardType = AppOfTheDayData::CoinReward;
}

OfferPtr OfferProviderClient::NewOffer(const Json& id, const Json& reward) const {
    auto offer = std::make_shared<AppOfTheDayData>();
    offer->OfferwallType = feed.type;
    offer->ShowReward = true;
    if (id.IsNumber()) {
        const bool isWhole = id.GetKind() == Json::Kind::Integer;
        offer->OfferID = offer->AdvertID = isWhole ? std::to_string(id.AsInt64()) : fmt::format("{}", id.AsNumber());
    }
    if (reward.IsNumber()) {
        offer->RewardValue = offer->FyberPayout = reward.AsInt();
        offer->RewardType = AppOfTheDayData::CoinReward;
    }
    return offer;
}

void OfferProviderClient::LogReply(const Json& reply) const {
    if (!DebugController::IsDebugOutput()) return;
    DebugController::Log("Offerwall: " + DebugController::MaskIn(reply.Print(), Secret()));
}

void OfferProviderClient::DropRepeatedTitles(OfferList& offers) {
    std::set<std::string> titles;
    std::erase_if(offers, [&](const OfferPtr& offer) { return !titles.insert(offer->Title).second; });
}

}
