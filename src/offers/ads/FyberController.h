#pragma once

#include "engine/Engine.h"
#include "offers/ads/VideoAdSource.h"
#include "platform/FyberSdk.h"

namespace Tallowfen {

enum class AdChoice { Video, Interstitial, VideoElseInterstitial };
enum class ShownAd { None, Video, Interstitial };

// Keeps one rewarded video, one interstitial and one offer wall loaded, and shows them. It rewards nothing: a watched
// video comes back from the back end as a finished offer.
class FyberController : public Singleton<FyberController> {
public:
    using Ad = platform::FyberSdk::Ad;
    static constexpr float RequestWaitLimit = 15;

    static inline Event<void()> OnVideoAdNotAvailable;
    static inline Event<void(platform::AdFormat format)> OnAdStarted;
    // Every close of a video raises OnVideoAdFinished; one before its end raises OnVideoAdAborted first.
    static inline Event<void()> OnVideoAdAborted, OnVideoAdFinished;
    static inline Event<void(bool finished)> OnInterstitialAdFinished;

    std::optional<Ad> RewardedVideoAd, InterstitialAd;
    // Whether the latest request has been answered: with an ad, with none or with a failure.
    bool IsFyberVideoRequestFinished = false, IsFyberInterstitialRequestFinished = false;
    std::string AppId, ApiKey, SecurityToken;

    // Waits under the spinner until the requests of the chosen formats are answered, for `limit` seconds at most.
    Routine WaitUntilAnswered(AdChoice choice, float limit = RequestWaitLimit);
    // Waits, then shows what was loaded; a wait that ran out shows nothing. `shown` is a local of the awaiting routine:
    //     ShownAd shown{};
    //     co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Video, source, &shown);
    Routine ShowAdWhenAnswered(AdChoice choice, VideoAdSource source, ShownAd* shown = nullptr,
                               float limit = RequestWaitLimit);

    bool IsAnswered(AdChoice choice) const;
    bool IsVideoReady() const { return RewardedVideoAd.has_value(); }
    bool IsInterstitialReady() const { return InterstitialAd.has_value(); }
    bool IsOfferwallReady() const { return ofwAd.has_value(); }

    // Reports the use to the back end even when there is no video to show.
    bool ShowVideo(VideoAdSource source);
    bool ShowVideoIfReady(VideoAdSource source);
    void ShowInterstitial(VideoAdSource source);
    bool ShowOfferwall();

    void SetFyberVideoRequestFinished() { IsFyberVideoRequestFinished = true; }
    void SetFyberInterstitialRequestFinished() { IsFyberInterstitialRequestFinished = true; }
    VideoAdSource LastVideoUsage() const { return lastVideoUsage; }
    void SetLastVideoUsage(VideoAdSource source) { lastVideoUsage = source; }
    // The type of the finished offer that stands for a video of that source.
    static std::optional<std::string> GetFyberVideoServerResponseType(VideoAdSource source);

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void HandleOnAppStartLoaded();
    void HandleOnAdAvailable(const Ad& ad);
    void HandleOnAdNotAvailable(platform::AdFormat format);
    void HandleOnRequestFailed(platform::AdFormat format, const std::string& description);
    void HandleOnAdStarted(const Ad& ad);
    void HandleOnAdFinished(const platform::FyberSdk::Result& result);
    void HandleVideoClosed(bool watchedToEnd);

    void StartRequesterAfterFyberStart();
    void CheckVideoRewardsAndRequestNewVideo();
    void RequestNewVideo();
    void RequestNewInterstitial();
    void RequestNewOfferwall();

    std::optional<Ad>& HeldAd(platform::AdFormat format);
    bool StartHeldAd(platform::AdFormat format);
    void SetAnswered(platform::AdFormat format);
    void EndWait();
    void Reschedule(void (FyberController::*call)(), float delay);

    std::optional<Ad> ofwAd;
    std::string videoTransId;
    // The wall is a screen of its own, so the sound and the light come back only when the app resumes.
    bool isDimmedForOfferwall = false;
    VideoAdSource lastVideoUsage = VideoAdSource::None;
};

}
