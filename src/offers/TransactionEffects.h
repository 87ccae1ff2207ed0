#pragma once

#include "offers/FinishedOfferData.h"

namespace Tallowfen {

// Does whatever a transaction of that type does besides bringing coins. True when its reward should be shown without
// waiting for the next regular check.
bool ApplyTransactionEffect(const FinishedOfferData& offer);

}
