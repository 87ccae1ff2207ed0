/*
 * Ties each known type of finished offer to what it sets off besides coins. The table names an
 * optional handler, an optional attribution event and whether the reward check is forced;
 * ApplyTransactionEffect looks the type up, runs the handler, tracks the event and returns the
 * flag. The handlers keep no state here and act on other controllers. They share one signature, so
 * that each fits the table as a plain function pointer.
 */
#include "offers/TransactionEffects.h"

#include <map>

#include "Sound/AudioLocator.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/SaveController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AdjustIoController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "offers/OfferwallController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/videowall/VideoWallController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/wheel/DailyRewardController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Offer = const FinishedOfferData&;

// The tier is a template argument because a table entry can hold no extra data; each tier becomes
// a function of its own. EndLock and SetFlag get their task and flag the same way.
template <int tier>
void LogInviteTier(Offer) {
    DebugController::Log(fmt::format("FriendInvite | Tier{} reward received!", tier));
}

template <PreOfferwallType task>
void EndLock(Offer) {
    PreOfferwallController::Instance->RemoveActivePreOfferwallTaskLock(task);
}

template <bool GameState::*flag>
void SetFlag(Offer) {
    GameState::Instance->SetRewardReceived(flag);
}

void CountInvite(Offer) {
    Corvask::SeasonChallengeController::ReportInvites(1);
}

void BoostMine(Offer) {
    UI::UIController::Instance->OpenScreen(UI::GameScreen::BoostFeedback);
    // Without a mine only the feedback screen opens.
    if (MineController::Instance) MineController::Instance->MineProgressBoostAdEnded();
}

void RecruitMiner(Offer) {
    Miner::AddMiner(1, true);
    ServerCommunicationController::Instance->SendAddMiner();
    AudioLocator::GetAudio()->PlaySound(SoundId::VoiceHello);
}

void ConfirmRating(Offer offer) {
    SetFlag<&GameState::RateAppRewardReceived>(offer);
    EndLock<PreOfferwallType::RateOurApp>(offer);
}

void ConfirmFreeSpin(Offer) {
    DailyRewardController::SetDailyFreeSpinReceived();
}

void LogOstrevelLevel(Offer offer) {
    // The level comes from the offer's id, so an offer without one logs nothing.
    if (offer.OfferId.empty()) return;
    AnalyticsController::Instance->LogEvent("OstrevelOffer", Json::Object({{"Level", offer.OfferId}}));
}

// The video is counted before IsComplete is asked, so the one that fills the wall completes it.
// Listeners hear of the finished video first, then of the completed wall.
void CountWallVideo(Offer) {
    auto& wall = *VideoWallController::Instance;
    wall.IncreaseWatchedVideosCounter();
    wall.StopWaitForAdServerValidation();
    OfferwallController::OnVideoWallVideoFinished.Raise();
    if (!wall.IsComplete()) return;
    OfferwallController::OnVideoWallCompleted.Raise();
    PreOfferwallController::ReportTaskStarted(PreOfferwallType::VideoWall, true);
}

// Empties the counter for the next round and saves straight away if there is a SaveController.
void CreditWall(Offer) {
    VideoWallController::Instance->ClearWatchedVideosCounter();
    VideoWallController::Instance->VideoWallRewardReceived();
    if (SaveController::Instance) SaveController::Instance->Save();
}

// A null member means there is nothing to do. An empty entry still has a use: it marks the type as
// known, so no warning is logged for it.
struct Effect {
    const char* attributionEvent = nullptr;
    void (*run)(Offer) = nullptr;
    bool forcesRewardCheck = false;
};

// The keys must match the back end's types letter for letter, as well as those from
// GetFyberVideoServerResponseType that need an effect. "softgames" and "soft_games" are two
// entries: the first tracks an event, the second lifts the task's lock.
const std::map<std::string, Effect> effects = {
    {"tapjoy", {"FinishedTapjoy"}},
    {"fyber", {"FinishedFyber"}},
    {"kazoo", {"FinishedKazoolink"}},
    {"native_x", {"FinishedNativeX"}},
    {"ironsource", {"FinishedSuperSonicAds"}},
    {"softgames", {"FinishedSoftGames"}},
    {"super_rewards", {"FinishedSuperRewards"}},
    {"adscend", {"FinishedAdscend"}},
    {"miyuki", {"FinishedMiyuki"}},
    {"fyber_video", {}},
    {"instal", {"FinishedInstal"}},
    {"invite_reward_tier_1_payout", {"FinishedInviteTier1", LogInviteTier<1>}},
    {"invite_reward_tier_2_payout", {"FinishedInviteTier2", LogInviteTier<2>}},
    {"invite_reward_tier_3_payout", {"FinishedInviteTier3", LogInviteTier<3>}},
    {"invite_success", {"FinishedInvite", CountInvite}},
    {"fyber_boost", {"FinishedBoostVideo", BoostMine}},
    {"fyber_miner", {"FinishedMinerVideo", RecruitMiner}},
    {"rewarded_push", {}},
    {"app_rating", {.run = ConfirmRating, .forcesRewardCheck = true}},
    {"fyber_video_install", {"FinishedVideoInstall", EndLock<PreOfferwallType::VideoInstall>}},
    {"activate_push", {.run = EndLock<PreOfferwallType::Notification>}},
    {"daily_reward", {.run = ConfirmFreeSpin, .forcesRewardCheck = true}},
    {"soft_games", {.run = EndLock<PreOfferwallType::SoftGames>}},
    {"ostrevel", {"FinishedOstrevel", LogOstrevelLevel}},
    {"sorrel_bay", {"FinishedSorrelbay"}},
    {"vantorel", {"FinishedVantorel", SetFlag<&GameState::CoinsForVantorelReceived>}},
    {"glimmerdune", {"FinishedGlimmerdune", SetFlag<&GameState::CoinsForGlimmerduneReceived>}},
    {"fennacle", {"FinishedFennacle", SetFlag<&GameState::CoinsForFennacleReceived>}},
    {"lovoo", {"FinishedLovoo", SetFlag<&GameState::CoinsForLovooReceived>}},
    {"abc_mouse", {"FinishedABCMouse", SetFlag<&GameState::CoinsForABCMouseReceived>}},
    {"fyber_video_usage", {.run = CountWallVideo}},
    {"quiz", {}},
    {"pollfish", {}},
    {"fyber_video_wall", {.run = CreditWall}},
    {"fyber_wheel_of_fortune", {}},
};

}

bool ApplyTransactionEffect(const FinishedOfferData& offer) {
    const auto found = effects.find(offer.Type);
    // An unknown type only loses its side effects. Apply has already added its amount to the
    // pending sum and goes on to book the entry.
    if (found == effects.end()) {
        DebugController::LogWarning(fmt::format("Unknown finished offer type '{}'", offer.Type));
        return false;
    }
    const Effect& effect = found->second;
    if (effect.run) effect.run(offer);
    if (effect.attributionEvent) AdjustIoController::TrackEvent(effect.attributionEvent);
    return effect.forcesRewardCheck;
}

}
