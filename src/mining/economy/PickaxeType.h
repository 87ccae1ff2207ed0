/*
 * Lists the kinds of pickaxe, with names that can be logged.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tallowfen {

NAMED_ENUM(PickaxeType, Standard, Steel, Titan, Diamond);

}
