/*
 * Tells ad requests, loaded ads and results apart by kind.
 */
#pragma once

#include "engine/base/Enum.h"

namespace platform {

NAMED_ENUM(AdFormat, RewardedVideo, Interstitial, OfferWall);

}
