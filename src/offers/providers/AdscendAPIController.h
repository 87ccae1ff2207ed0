#pragma once

#include "offers/providers/OfferProviderClient.h"

namespace Corvask {

// The client of the feed whose address names our account. It uses the Android one on every platform.
class AdscendAPIController : public Singleton<AdscendAPIController, OfferProviderClient> {
public:
    AdscendAPIController() : Singleton({Tallowfen::PreOfferwallType::Adscend}) {}

private:
    void ReadSettings() override;
    HttpRequest BuildRequest() const override;
    OfferReader Reader() const override;

    std::string ANDROID_SERVER_URL;
};

}
