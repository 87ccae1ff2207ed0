#pragma once

#include <any>
#include <vector>

#include "engine/base/Enum.h"

namespace Tallowfen::UI {

// Pushes name screens by these names, so neither they nor their order may change.
NAMED_ENUM(GameScreen, Loading, MainScreen, PayOut, RecruitMiner, NotEnoughCoins, DailyReward, OfferReward, BoostMine,
           PreOfferwall, ActivateNotifications, Exit, OfferwallVerification, BoostFeedback, UniversalOfferwall,
           FriendsInvite, VideoWall, Quiz, Shop, IabResult, AllMinersAtWork, GoogleLogin, SeasonChallenge,
           SeasonChallengeAnnouncer, SeasonChallengeEnded, SpecialOffer, WheelOfFortune, WheelOfFortuneExit,
           UiOverlayMessage, SafeActivated, FriendInviteSuccessful, GambleMineGame, GambleMineGameIntro,
           GambleMineGameWin, GambleMineGameFail, GambleMineGameQuit, None, PrivacyPolicy);

// What a screen is opened with. Texts are std::string, never const char*.
using ScreenParams = std::vector<std::any>;

// Null when the list is too short or holds something else there.
template <class T>
const T* ParamAt(const ScreenParams& parmas, std::size_t index) {
    return index < parmas.size() ? std::any_cast<T>(&parmas[index]) : nullptr;
}

}
