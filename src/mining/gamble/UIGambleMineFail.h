#pragma once

#include "mining/gamble/UIGambleMineResult.h"

// Follows a gamble game that ended with a miss.
class UIGambleMineFail : public UIGambleMineResult {};
