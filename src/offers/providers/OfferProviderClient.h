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

    // Replies are parsed, and their texts cleaned, on the feed worker, which takes a reader made on the frame with all
    // it needs: it runs beside the game and touches nothing of it.
    //
    // An offer reader makes a record of one element of a list, or null when the element is no offer for us.
    using OfferReader = std::function<OfferPtr(const Json& offer)>;
    // An element of a list, as the worker read it.
    struct ReadOffer {
        OfferPtr offer;
        bool isObject = false, mayBeAppOfTheDay = true;
    };
    // A reply, as the worker read it. What is not JSON reads as null.
    struct ReadReply {
        // The first elements of the list; none when the reply has no list.
        std::optional<std::vector<ReadOffer>> list;
        // A second list of records that a client keeps from the same reply.
        OfferList others;
        // The few other values of the reply that a client reads.
        Json details;
        // The reply as the log shows it, when the log is on.
        std::string logText;
    };
    using ReplyReader = std::function<ReadReply(const Json& reply)>;

    explicit OfferProviderClient(Feed ownFeed) : feed(ownFeed) {}

    // Takes the address and the credentials from the configuration.
    virtual void ReadSettings() = 0;
    virtual HttpRequest BuildRequest() const = 0;
    // Kept out of the log, should a reply repeat it.
    virtual std::string Secret() const { return {}; }
    virtual OfferReader Reader() const = 0;
    // By default the list under the feed's key, read by Reader, and the test of an app of the day.
    virtual ReplyReader ReplyReading() const;
    virtual std::function<bool(const Json& offer)> AppOfTheDayTest() const { return {}; }

    virtual void HandleOnAppStartFinished() { StartIfListed(); }
    virtual void HandleFullList(ReadReply& reply);
    virtual Routine FetchAppOfTheDayOffer();

    void OnEnable() override;
    void OnStart() override { ReadSettings(); }
    void StartIfListed();
    // Leaves `reply` empty when the request fails.
    Routine Fetch(HttpRequest request, ReplyReader reader, std::optional<ReadReply>* reply) const;
    // The text that the log would show of a reply, or none when the log is off.
    std::function<std::string(const Json& reply)> LogTextMaker() const;
    void LogReply(const ReadReply& reply) const;
    // A record of the provider with the id and reward, as far as they are numbers.
    static OfferPtr NewOffer(Tallowfen::PreOfferwallType type, const Json& id, const Json& reward);
    OfferPtr NewOffer(const Json& id, const Json& reward) const { return NewOffer(feed.type, id, reward); }
    // The first of several with the same title stays.
    static void DropRepeatedTitles(OfferList& offers);
    // Some feeds escape their links twice.
    static std::string Link(const Json& text) { return Replace(text.AsString(), "\\", ""); }

    Feed feed;

private:
    void Refresh();
    Routine FetchAllOffers();

    // The offers that are left to choose from; none when the last reply had no list.
    std::optional<std::vector<ReadOffer>> appOfTheDayPool;
};

}
