#pragma once

#include "offers/providers/OfferProviderClient.h"

namespace Corvask {

// The client of the signed offer feed. The ad driver starts it, whether or not the pre-offerwall lists it.
class FyberAPIController : public Singleton<FyberAPIController, OfferProviderClient> {
public:
    enum class FyberOfferTypes {
        MobileSubscription = 100,
        Download,
        TrialSubscription,
        Shopping,
        InformationRequest1,
        InformationRequest2,
        Gaming,
        Gambling,
        DataGeneration,
        Games,
        Survey,
        Dating,
        Free,
        Video,
        RewardedAction,
    };

    // Raised after every reply to the request for the full list, whatever it held.
    static inline Event<void()> OnFyberOffersLoaded;

    // The free games among the offers. Unlike AllOffers they are not validated.
    OfferList GameOffers;

    FyberAPIController();
    void StartSupport() const;

private:
    void ReadSettings() override;
    HttpRequest BuildRequest() const override;
    std::string Secret() const override;
    OfferReader Reader() const override;
    std::function<bool(const Json& offer)> AppOfTheDayTest() const override;
    ReplyReader ReplyReading() const override;
    void HandleOnAppStartFinished() override {}
    void HandleFullList(ReadReply& reply) override;

    std::string BuildURLWithParameters() const;

    std::string SERVER_URL, supportUrl;
};

}
