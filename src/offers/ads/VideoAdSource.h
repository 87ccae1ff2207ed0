#pragma once

#include "engine/base/Enum.h"

namespace Tallowfen {

// Why an ad is shown. The back end is told the name, and rewards a finished video accordingly.
NAMED_ENUM(VideoAdSource, None, RecruitNewMiner, IncreaseMiningProgress, VideoInstall, DailyReward, VideoWallUsage,
           VideoAd, Quiz, WheelOfFortune, GambleGame);

}
