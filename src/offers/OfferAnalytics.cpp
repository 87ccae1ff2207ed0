/*
 * Sends one OfferSelected event with the type's name and the source, and opens nothing itself.
 */
#include "offers/OfferAnalytics.h"

#include "integrations/AnalyticsController.h"

namespace Tallowfen {

void LogOfferSelected(PreOfferwallType type, const std::string& source) {
    AnalyticsController::Instance->LogEvent("OfferSelected",
                                            Json::Object({{"OfferType", NameOf(type)}, {"Source", source}}));
}

}
