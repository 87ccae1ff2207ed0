#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/Forward.h"

namespace Tallowfen {

// Whether the main screen is current with no tutorial overlay over it.
bool IsMapInFront();
// Whether the tap was meant for the map and its ray meets a collider on one of these nodes, in front or not.
bool TapHitsMapObject(const Gesture& tap, std::uint32_t layerMask, std::initializer_list<const Node*> objects);

}
