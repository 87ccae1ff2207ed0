#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "offers/PreOfferwallType.h"

namespace Tallowfen::UI {

struct OfferRow {
    struct Content {
        std::string title, description;
        int value = 0;
        std::string imageURL, clickURL;
    };

    PreOfferwallType type = PreOfferwallType::None;
    // Without it the row is described by its type alone.
    std::optional<Content> content;
};

// Decides, for one build of the pre-offerwall, which rows each configured task gives: only those that can be used
// now, one app of the day in all, and each offer wall once.
class OfferRowPlanner {
public:
    // While the offer features are hidden, only the game's own daily tasks pass.
    static bool PassesOfferFilter(PreOfferwallType type);
    // To be asked for each task in the order of the list.
    std::vector<OfferRow> RowsFor(PreOfferwallType type);

private:
    std::optional<OfferRow> PartnerRow(PreOfferwallType type);
    std::optional<OfferRow> AppOfTheDayRow(PreOfferwallType type) const;
    std::optional<OfferRow> OfferwallRow(PreOfferwallType type) const;

    std::set<PreOfferwallType> createOfferwallTypes;
    bool createdPlaceHolderOffer = false;
};

}
