#pragma once

#include "offers/PreOfferwallType.h"

namespace Tallowfen {

// The player has picked an offer source in that place, whether or not it then opens.
void LogOfferSelected(PreOfferwallType type, const std::string& source);

}
