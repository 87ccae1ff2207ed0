#pragma once

#include <string>
#include <vector>

#include "rewards/payout/PayoutData.h"

namespace Tallowfen {

// One row of the configuration's payout table.
struct RegionPayout {
    std::string Language = "German (Germany)";
    std::string LanguageCode = "de-DE";
    std::string Region = "Germany";
    std::string RegionCode = "DE";
    std::string CurrencySymbol = "€";
    // Gold per money unit.
    int GoldToCash = 100;
    // The gold that a player needs before any payout is possible.
    int MinPayValue = 500;
    std::vector<PayoutData> PayoutDatas;

    JSON_FIELDS(Language, LanguageCode, Region, RegionCode, CurrencySymbol, GoldToCash, MinPayValue, PayoutDatas)
};

}
