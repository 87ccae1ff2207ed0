#pragma once

#include "engine/Forward.h"

namespace scene {

// A hidden holder with a bouncing arrow in its middle, for UITutorialArrow::ShowIn. At an angle of 0 it points down.
Node& BuildTutorialPointer(Node& parent, float angle = 0);

}
