/*
 * Runs the cycle of the three ad formats: request, hold, show, request again. An answer from the
 * SDK fills or empties the format's slot and, for videos and interstitials, raises a flag that
 * waiting routines poll. Showing takes the ad out of its slot, the start dims the game, and the
 * close schedules the next request. ShowVideo also records what the video was for, which
 * OfferwallController later uses to name a plain finished video.
 */
#include "offers/ads/FyberController.h"

#include "Sound/AudioLocator.h"
#include "core/AppStartController.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/data/Encoding.h"
#include "integrations/AdjustIoController.h"
#include "integrations/AnalyticsController.h"
#include "mining/field/MineController.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using platform::AdFormat;
using platform::FyberSdk;
using UI::UIController;

// In seconds: from the SDK's start to the first video and interstitial, from the close of either
// to its next request, and from the close of the wall to the next wall.
constexpr float FirstRequestDelay = 10, NextRequestDelay = 2, NextOfferwallDelay = 0.75f;

void SetGameDimmed(bool dimmed) {
    AudioLocator::GetAudio()->SetMuteState(dimmed, false);
    if (UIController::Instance) UIController::Instance->ShowDarkBackground(dimmed);
}

void LogStart(const char* event, VideoAdSource source) {
    AnalyticsController::Instance->LogEvent(event, Json::Object({{"Source", NameOf(source)}}));
}

}

// A VideoInstall video has the same type as a plain one, so it stays without an effect. Sources
// without a type give nullopt, which OfferwallController also turns into the plain type.
std::optional<std::string> FyberController::GetFyberVideoServerResponseType(VideoAdSource source) {
    switch (source) {
        case VideoAdSource::RecruitNewMiner: return "fyber_miner";
        case VideoAdSource::IncreaseMiningProgress: return "fyber_boost";
        case VideoAdSource::VideoInstall: return "fyber_video";
        case VideoAdSource::DailyReward: return "fyber_daily_reward";
        case VideoAdSource::VideoWallUsage: return "fyber_video_usage";
        case VideoAdSource::VideoAd: return "fyber_video_ad";
        case VideoAdSource::Quiz: return "fyber_quiz";
        case VideoAdSource::WheelOfFortune: return "fyber_wheel_of_fortune";
        default:
            DebugController::LogWarning(fmt::format("No Server-FinishedOffer-Type defined for '{}'", NameOf(source)));
            return std::nullopt;
    }
}

void FyberController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartLoaded, &FyberController::HandleOnAppStartLoaded);
    ListenWhileEnabled(FyberSdk::OnAdAvailable, &FyberController::HandleOnAdAvailable);
    ListenWhileEnabled(FyberSdk::OnAdNotAvailable, &FyberController::HandleOnAdNotAvailable);
    ListenWhileEnabled(FyberSdk::OnRequestFailed, &FyberController::HandleOnRequestFailed);
    ListenWhileEnabled(FyberSdk::OnAdStarted, &FyberController::HandleOnAdStarted);
    ListenWhileEnabled(FyberSdk::OnAdFinished, &FyberController::HandleOnAdFinished);
}

void FyberController::OnApplicationPause(bool paused) {
    if (paused) return;
    // The flag is cleared as it is read, so one wall brings back sound and light once, and an
    // ordinary resume leaves them alone.
    if (std::exchange(isDimmedForOfferwall, false)) SetGameDimmed(false);
    if (PreOfferwallController::Instance->LastOpenedPreOffewallType() == PreOfferwallType::Fyber) RequestNewOfferwall();
}

// The settings must be read before Start receives them. The wall is requested at once, the video
// and the interstitial ten seconds later.
void FyberController::HandleOnAppStartLoaded() {
    AppId = Settings::Get("FyberAppId");
    ApiKey = Settings::Get("FyberApiKey");
    SecurityToken = Settings::Get("FyberSecurityToken");
    FyberSdk::Get().Start(AppId, GameState::Instance->UserIdFromServer, SecurityToken);
    Corvask::FyberAPIController::Instance->LoadAppOfTheDay();
    FyberSdk::Get().ReportInstall(AppId);
    RequestNewOfferwall();
    Reschedule(&FyberController::StartRequesterAfterFyberStart, FirstRequestDelay);
}

Routine FyberController::WaitUntilAnswered(AdChoice choice, float limit) {
    constexpr float PollInterval = 0.1f;
    if (!IsAnswered(choice)) UIController::Instance->ShowWaitingSpinner();
    // Counts polls instead of measuring time: 15 / 0.1 makes 150 polls. Rounding keeps a float
    // quotient slightly off 150 from adding a poll.
    for (int polls = 0; !IsAnswered(choice) && polls < std::round(limit / PollInterval); ++polls) {
        // Should the waiting screen be closed, this routine ends with it and must not leave the spinner behind.
        Reschedule(&FyberController::EndWait, 5 * PollInterval);
        co_await Wait(PollInterval);
    }
    EndWait();
}

Routine FyberController::ShowAdWhenAnswered(AdChoice choice, VideoAdSource source, ShownAd* shown, float limit) {
    co_await WaitUntilAnswered(choice, limit);
    ShownAd result = ShownAd::None;
    // Asked again because the wait may also have ended by running out. The video goes first, and
    // the interstitial takes its place only when the choice allows it and no video was shown.
    if (IsAnswered(choice)) {
        if (choice != AdChoice::Interstitial && ShowVideoIfReady(source)) {
            result = ShownAd::Video;
        } else if (choice != AdChoice::Video && IsInterstitialReady()) {
            ShowInterstitial(source);
            result = ShownAd::Interstitial;
        }
    }
    if (shown) *shown = result;
}

// A format that was not chosen counts as answered. VideoElseInterstitial needs both answers, so a
// loaded video still waits while the interstitial's request is open.
bool FyberController::IsAnswered(AdChoice choice) const {
    return (IsFyberVideoRequestFinished || choice == AdChoice::Interstitial) &&
           (IsFyberInterstitialRequestFinished || choice == AdChoice::Video);
}

void FyberController::EndWait() {
    // Drops the call still pending from the last poll, which could otherwise hide the spinner of a
    // later wait.
    CancelInvoke(&FyberController::EndWait);
    UIController::Instance->HideWaitingSpinner();
}

bool FyberController::ShowVideo(VideoAdSource source) {
    // Recorded and reported before the ad is tried, so both happen even when this returns false.
    // The id is that of the latest video request, which ties the report to that ad.
    lastVideoUsage = source;
    ServerCommunicationController::Instance->SendFyberVideoUsage(source, videoTransId);
    if (!StartHeldAd(AdFormat::RewardedVideo)) return false;
    LogStart("StartedVideoAd", source);
    return true;
}

bool FyberController::ShowVideoIfReady(VideoAdSource source) {
    // The check comes first, so without a loaded video nothing is recorded or reported.
    return IsVideoReady() && ShowVideo(source);
}

void FyberController::ShowInterstitial(VideoAdSource source) {
    if (StartHeldAd(AdFormat::Interstitial)) LogStart("StartedInterstitialAd", source);
}

bool FyberController::ShowOfferwall() {
    if (!StartHeldAd(AdFormat::OfferWall)) return false;
    AdjustIoController::TrackEvent("OpenedFyber");
    return true;
}

// Gives the slot itself, so callers can fill, empty or take from it. Any format but the first two
// means the offer wall.
std::optional<FyberController::Ad>& FyberController::HeldAd(AdFormat format) {
    if (format == AdFormat::RewardedVideo) return RewardedVideoAd;
    return format == AdFormat::Interstitial ? InterstitialAd : ofwAd;
}

// The ad leaves its slot before it is shown, so a second call cannot show it again and returns
// false until another has been loaded.
bool FyberController::StartHeldAd(AdFormat format) {
    const auto ad = std::exchange(HeldAd(format), std::nullopt);
    if (ad) FyberSdk::Get().Show(*ad);
    return ad.has_value();
}

// The offer wall has no flag, as no routine waits for it.
void FyberController::SetAnswered(AdFormat format) {
    if (format == AdFormat::RewardedVideo) SetFyberVideoRequestFinished();
    if (format == AdFormat::Interstitial) SetFyberInterstitialRequestFinished();
}

void FyberController::HandleOnAdAvailable(const Ad& ad) {
    HeldAd(ad.format) = ad;
    SetAnswered(ad.format);
}

void FyberController::HandleOnAdNotAvailable(AdFormat format) {
    HeldAd(format).reset();
    SetAnswered(format);
    if (format == AdFormat::RewardedVideo) OnVideoAdNotAvailable.Raise();
}

// A failure counts as an answer, so a waiting routine goes on instead of using up its limit.
// Unlike "not available", it leaves the slot as it is.
void FyberController::HandleOnRequestFailed(AdFormat format, const std::string& description) {
    DebugController::Log("OnFyberRequestError: " + description);
    SetAnswered(format);
}

void FyberController::HandleOnAdStarted(const Ad& ad) {
    HeldAd(ad.format).reset();
    SetGameDimmed(true);
    // A video or an interstitial lights the game again when it closes; for the wall this flag
    // leaves that to OnApplicationPause.
    isDimmedForOfferwall = ad.format == AdFormat::OfferWall;
    OnAdStarted.Raise(ad.format);
}

void FyberController::HandleOnAdFinished(const FyberSdk::Result& result) {
    switch (result.format) {
        case AdFormat::RewardedVideo: HandleVideoClosed(result.message == FyberSdk::VideoFinished); break;
        case AdFormat::Interstitial:
            SetGameDimmed(false);
            // Lowered at the close, not at the request two seconds later, so a routine that starts
            // waiting in between waits for the new ad.
            IsFyberInterstitialRequestFinished = false;
            Reschedule(&FyberController::RequestNewInterstitial, NextRequestDelay);
            OnInterstitialAdFinished.Raise(result.ok);
            break;
        case AdFormat::OfferWall: Reschedule(&FyberController::RequestNewOfferwall, NextOfferwallDelay); break;
    }
}

void FyberController::HandleVideoClosed(bool watchedToEnd) {
    SetGameDimmed(false);
    // The tutorial cannot wait for the back end, and grants its boost however the video ended.
    if (TutorialController::Instance->IsInTutorial() && lastVideoUsage == VideoAdSource::IncreaseMiningProgress)
        MineController::Instance->MineProgressBoostAdEnded();
    if (!watchedToEnd) OnVideoAdAborted.Raise();
    OnVideoAdFinished.Raise();
    DebugController::Log("HandleOnAdFinished:AdFormat.REWARDED_VIDEO");
    // Lowered for the same reason as with interstitials: the next video is requested only after
    // the delay.
    IsFyberVideoRequestFinished = false;
    Reschedule(&FyberController::CheckVideoRewardsAndRequestNewVideo, NextRequestDelay);
}

void FyberController::StartRequesterAfterFyberStart() {
    RequestNewVideo();
    RequestNewInterstitial();
}

void FyberController::CheckVideoRewardsAndRequestNewVideo() {
    AppStartController::Instance->CheckReward(false);
    RequestNewVideo();
}

// Each request gets a fresh id, sent under both parameters and kept, so that ShowVideo can report
// the same one to the back end.
void FyberController::RequestNewVideo() {
    videoTransId = NewGuid();
    FyberSdk::Get().RequestAd({.format = AdFormat::RewardedVideo,
                               .parameters = {{"_trans_id_", videoTransId}, {"pub0", videoTransId}},
                               .notifyUserOnCompletion = false});
}

void FyberController::RequestNewInterstitial() {
    FyberSdk::Get().RequestAd({.format = AdFormat::Interstitial});
}

void FyberController::RequestNewOfferwall() {
    FyberSdk::Get().RequestAd({.format = AdFormat::OfferWall, .parameters = {{"_trans_id_", NewGuid()}}});
}

// Leaves at most one pending call of each method. A second close within the delay moves the
// request back instead of making two.
void FyberController::Reschedule(void (FyberController::*call)(), float delay) {
    CancelInvoke(call);
    Invoke(call, delay);
}

}
