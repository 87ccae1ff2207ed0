#pragma once

#include <optional>
#include <string>

#include "offers/PreOfferwallType.h"

namespace Tallowfen {

// A partner's app as it is offered to this player now. Its coins come from the back end alone.
struct PartnerOffer {
    // False outside the partner's countries, and once a one-time reward has been paid.
    bool isListed = false;
    int rewardCoins = 0;
    // Carries the player's id, by which the partner reports back.
    std::string link;

    // None for a type that is no partner.
    static std::optional<PartnerOffer> Of(PreOfferwallType type);
};

}
