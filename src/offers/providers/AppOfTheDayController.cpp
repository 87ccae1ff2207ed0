/*
 * Checks a record for the fields a row needs, and compares its two ids with those of the opened
 * offers.
 */
#include "offers/providers/AppOfTheDayController.h"

namespace Corvask {

bool AppOfTheDayController::ValidateCurrentAppOfTheDay(const AppOfTheDayData& currentData) const {
    // Only -1 counts as a missing reward. A record whose reward was never set holds 0 and passes.
    return !currentData.Title.empty() && !currentData.URL.empty() && !currentData.IconURL.empty() &&
           currentData.RewardType != -1 && currentData.RewardValue != -1;
}

bool AppOfTheDayController::CurrentAppOfTheDayRequestAlreadyAdded(const AppOfTheDayData& currentData) const {
    return std::ranges::any_of(openedOffers, [&](const OfferPtr& opened) {
        return opened->AdvertID == currentData.AdvertID && opened->OfferID == currentData.OfferID;
    });
}

}
