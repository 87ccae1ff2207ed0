#pragma once

#include <string>

namespace Tallowfen {

// An item of the shop's catalogue. Its id is also the term of its name.
struct Product {
    std::string id;
    std::string localizedPriceString;
    bool availableToPurchase = true;
};

}
