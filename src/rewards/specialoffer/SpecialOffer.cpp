/*
 * Works out how long a sale still runs from its stored start, the balanced duration and the
 * server's clock.
 */
#include "rewards/specialoffer/SpecialOffer.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "rewards/StoredTime.h"

using namespace Tallowfen;

namespace Corvask {

DateTime SpecialOffer::GetSaleStartDateTime() const {
    // Converted once and then cached, so the timestamp has to be set before the first call.
    if (_saleStartDateTime == EarliestTime) _saleStartDateTime = Helpers::TimeFromUnixTimestamp(SaleStartUnixTimestamp);
    return _saleStartDateTime;
}

TimeSpan SpecialOffer::GetTimeLeftInSale() const {
    if (IsExpired) return {};
    const DateTime end = GetSaleStartDateTime() + Minutes(Balancing::Instance->SpecialOfferDurationInMinutes);
    return std::max(end - ServerNow(), TimeSpan::zero());
}

}
