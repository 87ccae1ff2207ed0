#pragma once

#include "engine/base/Enum.h"

namespace Tallowfen {

// Every offer source, task and partner offer. Saves and the configuration hold the numbers, so the order is fixed.
NAMED_ENUM(PreOfferwallType, None, Tapjoy, Fyber, Kazoolink, SuperRewards, SoftGames, FyberAppOfTheDay, NativeX,
           Notification, Adscend, VideoInstall, FriendsInvite, DailyReward, Miyuki, SuperSonicAds, Instal, RateOurApp,
           Ostrevel, VideoWall, Quiz, Vantorel, Glimmerdune, Annecy, Lovoo, Fennacle, ABCMouse, TapResearch,
           PlaceHolder, WheelOfFortune, FyberGames, Pollfish, Sorrelbay, Harrowind, SorrelbayInstant, Zoru);

}
