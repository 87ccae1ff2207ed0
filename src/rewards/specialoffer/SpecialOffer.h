#pragma once

#include "engine/data/JsonRecord.h"

namespace Corvask {

// The record of the one sale. It stays stored after the sale has ended, so that there is never a second.
class SpecialOffer {
public:
    std::string ProductId;
    int SaleStartUnixTimestamp = 0;
    bool IsExpired = false;

    JSON_FIELDS(ProductId, SaleStartUnixTimestamp, IsExpired)

    DateTime GetSaleStartDateTime() const;
    // Never negative.
    TimeSpan GetTimeLeftInSale() const;

private:
    mutable DateTime _saleStartDateTime = EarliestTime;
};

}
