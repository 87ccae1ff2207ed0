#pragma once

#include "offers/providers/OfferProviderClient.h"

namespace Corvask {

// The client whose offers may need a follow-up call before they can be shown. It starts once it knows the player's
// country and language, and keeps both for the rest of the game.
class AnnecyAPIController : public Singleton<AnnecyAPIController, OfferProviderClient> {
public:
    // Empty until the payout locale is known.
    std::string LocalCountryCode, LocalLanguageCode;

    AnnecyAPIController();
    // Hands out the offers that could be shown after the last follow-up call, the last one first.
    void GetNextAppOfTheDay() override;
    OfferList ShowableOffers() const;

private:
    void OnEnable() override;
    void ReadSettings() override;
    HttpRequest BuildRequest() const override;
    std::string Secret() const override { return token; }
    OfferReader Reader() const override;
    void HandleOnAppStartFinished() override;
    ReplyReader ReplyReading() const override;
    void HandleFullList(ReadReply& reply) override;
    Routine FetchAppOfTheDayOffer() override;

    void HandleOnPayoutLocaleInfoLoaded(const std::string& country, const std::string& language);
    HttpRequest Authorized(std::string url) const;
    Routine FetchLazyOffers(std::string url);
    void CompleteLazyOffer(const Json& completion);

    std::string token, SERVER_URL;
    bool isLocaleInfoLoaded = false, isAppCompleteStarted = false;
    OfferList appOfTheDayOffers;
};

}
