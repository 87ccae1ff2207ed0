#pragma once

#include "offers/lists/UIOfferList.h"
#include "offers/providers/AdscendAPIController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/providers/InstalAPIController.h"
#include "offers/providers/MiyukiAPIController.h"
#include "offers/providers/SoftGamesAPI.h"
#include "offers/providers/SuperRewards.h"

// The screens that each list one provider's offers as they come: unsorted, and lazy ones too.
namespace Tallowfen::UI {

template <class Client>
class UIClientOfferwall : public UIOfferList {
    const Corvask::OfferList& TakeOffers() override { return Client::Instance->AllOffers; }
};

using UIAdscendOfferwall = UIClientOfferwall<Corvask::AdscendAPIController>;
using UIAnnecyOfferwall = UIClientOfferwall<Corvask::AnnecyAPIController>;
using UIInstalOfferwall = UIClientOfferwall<Corvask::InstalAPIController>;
using UIMiyukiOfferwall = UIClientOfferwall<Corvask::MiyukiAPIController>;

class UISoftGamesOfferwall : public UIOfferList {
    const Corvask::OfferList& TakeOffers() override { return *SoftGamesAPI::offers; }
};

class UISuperRewardsOfferwall : public UIOfferList {
    const Corvask::OfferList& TakeOffers() override { return converted = ::SuperRewards::OfferRecords(); }

    Corvask::OfferList converted;
};

}
