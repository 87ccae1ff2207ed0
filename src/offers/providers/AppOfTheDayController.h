#pragma once

#include "engine/Engine.h"
#include "offers/providers/AppOfTheDayData.h"

namespace Corvask {

// Decides which offers may be listed.
class AppOfTheDayController : public Singleton<AppOfTheDayController> {
public:
    // Offers that are under way and so are not offered again. Nothing in the game adds to it.
    OfferList openedOffers;

    // Whether the record has all that a row needs.
    bool ValidateCurrentAppOfTheDay(const AppOfTheDayData& currentData) const;
    bool CurrentAppOfTheDayRequestAlreadyAdded(const AppOfTheDayData& currentData) const;
};

}
