#pragma once

#include "engine/data/JsonRecord.h"

namespace Tallowfen {

// The back end is sent these names and the save holds these numbers.
NAMED_ENUM(PayoutType, Amazon, Blizzard, GooglePlay, PayPal, Paysafe, Playstation, XBox, Zalando, Skrill, Stripe);

// One payout option. Its value is in money units of the region's currency.
struct PayoutData {
    PayoutType Type = PayoutType::Amazon;
    int Value = 0;

    JSON_FIELDS(Type, Value)

    bool operator==(const PayoutData&) const = default;
};

}

template <>
struct std::hash<Tallowfen::PayoutData> {
    std::size_t operator()(const Tallowfen::PayoutData& option) const {
        return static_cast<std::size_t>(option.Value) + 7 * static_cast<std::size_t>(option.Type) + 637;
    }
};
