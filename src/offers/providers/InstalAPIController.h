#pragma once

#include "offers/providers/OfferProviderClient.h"

namespace Corvask {

// The client of the feed that takes a token, and gives its payouts in money.
class InstalAPIController : public Singleton<InstalAPIController, OfferProviderClient> {
public:
    InstalAPIController() : Singleton({Tallowfen::PreOfferwallType::Instal, "results", Transport::Polled}) {}

private:
    void ReadSettings() override;
    HttpRequest BuildRequest() const override;
    std::string Secret() const override { return BASE64_KEY; }
    OfferReader Reader() const override;

    std::string SERVER_URL, BASE64_KEY;
};

}
