#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "offers/PreOfferwallType.h"

namespace Tallowfen {

// A headed group of the pre-offerwall, as the configuration gives it.
struct PreOfferwallArea {
    // A term key.
    std::string Heading;
    // In the order they are shown; a type may come twice.
    std::vector<PreOfferwallType> OfferwallTasks;

    JSON_FIELDS(Heading, OfferwallTasks)
};

}
