#pragma once

#include "engine/base/Enum.h"

namespace Tallowfen {

// Every request carries one, and it selects the handling of the reply.
NAMED_ENUM(RequestType, UserRegister, UserLogin, UserUpdate, UserFind, UserFindUsername, DeviceUpdate = 11,
           FinishedOffers, PayoutRequest, ShareInvite, FyberVideoUsage, RewardedPush, AppRated, DailyReward,
           Notification, SoftGames, VideoInstall, UserConfig, VideoWall, Quiz, GoogleLogin = 26, GoogleToken,
           EarnGoldStart, EarnGoldEnd, CurrencySync, LegacyCurrencySync, AddMiner, RequestSpinReward, SafeActivation,
           JoinRaffle, RequestRaffleTickets, RedeemRaffleTickets, UpdateLottery, GambleStart = 40, GambleEnd);

}
