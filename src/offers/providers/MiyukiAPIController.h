#pragma once

#include "offers/providers/OfferProviderClient.h"

namespace Corvask {

// The client of the feed that takes basic authorisation. It uses the Android account on every platform.
class MiyukiAPIController : public Singleton<MiyukiAPIController, OfferProviderClient> {
public:
    MiyukiAPIController() : Singleton({Tallowfen::PreOfferwallType::Miyuki, "offers", Transport::Polled}) {}

private:
    void ReadSettings() override;
    HttpRequest BuildRequest() const override;
    std::string Secret() const override { return BASE64_ANDROID_KEY; }
    OfferReader Reader() const override;

    std::string SERVER_URL, BASE64_ANDROID_KEY, MM_CH, MM_PL;
};

}
