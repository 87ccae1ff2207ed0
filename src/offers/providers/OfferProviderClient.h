#pragma once

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "offers/providers/AppOfTheDayData.h"

namespace Corvask {

// What the clients of the offer feeds share: the request, the list and the choice of the app of the day. A request
// that fails, or a reply without its list, is dropped in silence and leaves the offers as they were.
class OfferProviderClient : public Component {
public:
    OfferList AllOffers;
    // Counts only while AppOfTheDayAvailable is set.
    OfferPtr Data;
    bool AppOfTheDayAvailable = false;

    void LoadAppOfTheDay() { Refresh(); }
    // Takes the best paid of the offers that have not been the app of the day since the last load.
    virtual void GetNextAppOfTheDay();

protected:
    // An awaited request fails on an HTTP error; a polled one reads the error's body like any reply.
    enum class Transport { Awaited, Polled };
    struct Feed {
        Tallowfen::PreOfferwallType type;
        const char* listKey = "offers";
        Transport transport = Transport::Awaited;
    };

    explicit OfferProviderClient(Feed ownFeed) : feed(ownFeed) {}

    // Takes the address and the credentials from the configuration.
    virtual void ReadSettings() = 0;
    virtual HttpRequest BuildRequest() const = 0;
    // Kept out of the log, should a reply repeat it.
    virtual std::string Secret() const { return {}; }
    // Null for an offer that is not for us.
    virtual OfferPtr ReadOffer(const Json& offer) const = 0;

    virtual void HandleOnAppStartFinished() { StartIfListed(); }
    virtual void HandleFullList(const Json& reply);
    virtual Routine FetchAppOfTheDayOffer();
    virtual bool MayBeAppOfTheDay(const Json& /*offer*/) const { return true; }

    void OnEnable() override;
    void OnStart() override { ReadSettings(); }
    void StartIfListed();
    // Leaves `reply` missing when the request fails, and null when its answer is not JSON.
    Routine Fetch(HttpRequest request, Json* reply) const;
    // A record of this provider with the id and reward, as far as they are numbers.
    OfferPtr NewOffer(const Json& id, const Json& reward) const;
    void LogReply(const Json& reply) const;
    // The first of several with the same title stays.
    static void DropRepeatedTitles(OfferList& offers);
    // Some feeds escape their links twice.
    static std::string Link(const Json& text) { return Replace(text.AsString(), "\\", ""); }

private:
    void Refresh();
    Routine FetchAllOffers();

    Feed feed;
    // The offers that are left to choose from; none when the last reply had no list.
    std::optional<std::vector<Json>> appOfTheDayOffersJSON;
};

}
