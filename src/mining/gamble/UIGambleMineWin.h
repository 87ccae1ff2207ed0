#pragma once

#include "mining/gamble/UIGambleMineResult.h"

// Follows a gamble game that was won.
class UIGambleMineWin : public UIGambleMineResult {};
