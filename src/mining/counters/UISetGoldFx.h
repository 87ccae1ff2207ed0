#pragma once

#include "mining/counters/SetGoldWorldFx.h"

namespace Tallowfen::UI {

// The effect on the gold counter, on which the flying gold lands.
class UISetGoldFx : public Singleton<UISetGoldFx, SetGoldWorldFx> {};

}
