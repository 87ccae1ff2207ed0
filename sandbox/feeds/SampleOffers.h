#pragma once

#include <string>
#include <vector>

#include "sandbox/Call.h"

namespace sandbox {

// A made-up app, as one provider offers it.
struct SampleOffer {
    int position = 0;
    int64_t id = 0;
    std::string title, pitch, task;
    int coins = 0;
    std::string iconUrl;
    // Opening it completes the offer for the user that is appended.
    std::string linkWithoutUser;
};

// The same offers every time, of which the second has an animated icon. A provider is named by the type of its
// transactions; one that does not exist has none.
std::vector<SampleOffer> SampleOffersOf(const Call& call, const std::string& provider);

}
