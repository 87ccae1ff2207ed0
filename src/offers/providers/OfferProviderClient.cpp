/*
 * Runs the work the feed clients share: it sends a request, has the reply read by FeedWorker and
 * stores the result. Refresh starts two independent fetches, one that fills AllOffers and one that
 * fills the pool from which GetNextAppOfTheDay draws. The readers are built beforehand and capture
 * what they need by value, so that reading a reply does not touch the client. A subclass supplies
 * the request and the offer reader, and may replace the handling of either fetch.
 */
#include "offers/providers/OfferProviderClient.h"

#include <set>

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "engine/data/FeedWorker.h"
#include "offers/providers/AppOfTheDayController.h"
#include "offers/providers/FeedText.h"

namespace Corvask {
namespace {

using namespace Tallowfen;

// Also refuses null records, which a reader returns for an offer to be skipped, and refuses
// everything while there is no AppOfTheDayController.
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
    // The settings come first, since Refresh builds its requests from them.
    ReadSettings();
    Refresh();
}

void OfferProviderClient::Refresh() {
    StartRoutine(FetchAllOffers());
    StartRoutine(FetchAppOfTheDayOffer());
}

// Writes the result through `reply`, so the caller must keep it alive until this routine ends. A
// failed call leaves it empty.
Routine OfferProviderClient::Fetch(HttpRequest request, ReplyReader reader, std::optional<ReadReply>* reply) const {
    const bool polled = feed.transport == Transport::Polled;
    const HttpCall call = Http::Send(std::move(request));
    co_await call.Finished(polled ? 0.1f : 0);
    // A polled call gives up on network errors alone, so the body of another failed response is
    // still read.
    if (polled ? call.Response().IsNetworkError() : call.Response().IsError()) co_return;
    std::function<ReadReply()> read = [body = call.TakeBody(), reader = std::move(reader)] {
        Json parsed = ParseFeed(body);
        // An unreadable body is passed on as a JSON null. The reader still runs and the caller
        // still gets a reply, though one without a list.
        if (!parsed.Exists()) parsed = nullptr;
        return reader(parsed);
    };
    Routine reading = FeedWorker::Read(std::move(read), reply);
    co_await reading;
}

OfferProviderClient::ReplyReader OfferProviderClient::ReplyReading() const {
    return [key = std::string(feed.listKey), readOffer = Reader(), test = AppOfTheDayTest(),
            log = LogTextMaker()](const Json& reply) {
        ReadReply read;
        read.logText = log(reply);
        if (const Json& list = reply[key]; list.IsArray()) {
            auto& offers = read.list.emplace();
            for (const Json& element : FirstOffers(list))
                offers.push_back({readOffer(element), element.IsObject(), !test || test(element)});
        }
        return read;
    };
}

std::function<std::string(const Json& reply)> OfferProviderClient::LogTextMaker() const {
    // The choice is made when the reader is built. Without debug output the text stays empty, and
    // LogReply prints nothing.
    if (!DebugController::IsDebugOutput()) return [](const Json&) { return std::string(); };
    return [secret = Secret()](const Json& reply) { return DebugController::MaskIn(reply.Print(), secret); };
}

void OfferProviderClient::LogReply(const ReadReply& reply) const {
    if (!reply.logText.empty()) DebugController::Log("Offerwall: " + reply.logText);
}

Routine OfferProviderClient::FetchAllOffers() {
    std::optional<ReadReply> reply;
    Routine fetch = Fetch(BuildRequest(), ReplyReading(), &reply);
    co_await fetch;
    if (reply) HandleFullList(*reply);
}

void OfferProviderClient::HandleFullList(ReadReply& reply) {
    LogReply(reply);
    // A reply without a list keeps the offers of the last good one; an empty list clears them.
    if (!reply.list) return;
    AllOffers.clear();
    for (const ReadOffer& element : *reply.list)
        if (MayBeListed(element.offer)) AllOffers.push_back(element.offer);
    // Repeats go after validation, so a refused offer cannot push out a valid one with the same
    // title.
    DropRepeatedTitles(AllOffers);
}

Routine OfferProviderClient::FetchAppOfTheDayOffer() {
    std::optional<ReadReply> reply;
    Routine fetch = Fetch(BuildRequest(), ReplyReading(), &reply);
    co_await fetch;
    if (!reply) co_return;
    appOfTheDayPool = std::move(reply->list);
    GetNextAppOfTheDay();
}

// Each call takes one offer out of the pool, so repeated calls go through it by falling payout.
void OfferProviderClient::GetNextAppOfTheDay() {
    if (!appOfTheDayPool) return;
    auto& pool = *appOfTheDayPool;
    // Without a candidate that pays, the first offer is taken as it is.
    auto chosen = pool.begin();
    // Starting at 0 rules out offers that pay nothing, and a tie goes to the earlier one: of 30,
    // 80 and 80 the second is taken, and the next call takes the third.
    int bestPayout = 0;
    for (auto element = pool.begin(); element != pool.end(); ++element) {
        const OfferPtr& offer = element->offer;
        if (!MayBeListed(offer) || !element->mayBeAppOfTheDay || offer->FyberPayout <= bestPayout) continue;
        bestPayout = offer->FyberPayout;
        chosen = element;
    }

    Data = nullptr;
    if (chosen != pool.end()) {
        // An entry that was no JSON object is used up as well, but leaves no app of the day.
        if (chosen->isObject) Data = chosen->offer;
        pool.erase(chosen);
    }
    AppOfTheDayAvailable = Data != nullptr;
    if (Data) Data->RewardType = AppOfTheDayData::CoinReward;
}

OfferPtr OfferProviderClient::NewOffer(PreOfferwallType type, const Json& id, const Json& reward) {
    auto offer = std::make_shared<AppOfTheDayData>();
    offer->OfferwallType = type;
    offer->ShowReward = true;
    if (id.IsNumber()) {
        const bool isWhole = id.GetKind() == Json::Kind::Integer;
        // Whole ids are printed from the integer, because a double would lose digits of very large
        // ones. An id that is no number leaves both fields empty.
        offer->OfferID = offer->AdvertID = isWhole ? std::to_string(id.AsInt64()) : fmt::format("{}", id.AsNumber());
    }
    // Without a numeric reward the values stay 0. The offer can still be listed, but is never
    // picked for its payout.
    if (reward.IsNumber()) {
        offer->RewardValue = offer->FyberPayout = reward.AsInt();
        offer->RewardType = AppOfTheDayData::CoinReward;
    }
    return offer;
}

// Keeps the first offer of each title and the order of the rest. The list must hold no null
// records.
void OfferProviderClient::DropRepeatedTitles(OfferList& offers) {
    std::set<std::string> titles;
    std::erase_if(offers, [&](const OfferPtr& offer) { return !titles.insert(offer->Title).second; });
}

}
