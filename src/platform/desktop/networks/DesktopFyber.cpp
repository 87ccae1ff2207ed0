/*
 * Plays an ad network from request to finish. RequestAd answers after a delay by storing the
 * request under a new id and raising OnAdAvailable; Show takes that id out of `loaded` and opens
 * the player or the wall. The end of the ad raises OnAdFinished, and a completed video is first
 * reported with the user given to Start, so Start has to come before it.
 */
#include "platform/desktop/networks/DesktopFyber.h"

#include "platform/desktop/networks/NetworkServers.h"
#include "platform/desktop/networks/SampleAdPlayer.h"

namespace platform {

void DesktopFyber::Start(const std::string& appId, const std::string& userId, const std::string&) {
    user = userId;
    Record("Start", Json::Object({{"appId", appId}, {"userId", userId}}));
}

void DesktopFyber::ReportInstall(const std::string& appId) {
    Record("ReportInstall", Json::Object({{"appId", appId}}));
}

void DesktopFyber::RequestAd(const Request& request) {
    Json args = Json::Object({{"format", NameOf(request.format)}, {"notifyUser", request.notifyUserOnCompletion}});
    for (const auto& [key, value] : request.parameters) args.Set(key, value);
    Record("RequestAd", args);
    Answer([this, request] { AnswerRequest(request); });
}

void DesktopFyber::AnswerRequest(const Request& request) {
    // Failure is tested first because HasOffers is false for a failing network too, and would turn
    // the error into a plain "not available".
    if (supply == Supply::Fails) return OnRequestFailed.Raise(request.format, "The sample network was told to fail");
    if (!HasOffers() || soldOut.contains(request.format)) return OnAdNotAvailable.Raise(request.format);
    // One ad is kept per format. Two video requests get ids 1 and 2, and the second removes 1, so
    // a later Show of id 1 does nothing.
    std::erase_if(loaded, [&](const auto& older) { return older.second.format == request.format; });
    loaded[++lastAdId] = request;
    OnAdAvailable.Raise({request.format, lastAdId});
}

void DesktopFyber::Show(Ad ad) {
    Record("Show", Json::Object({{"format", NameOf(ad.format)}}));
    // Taking the entry out means that an ad can be shown once; an unknown or used id ends here,
    // after being logged.
    const auto held = loaded.extract(ad.id);
    if (!held) return;

    const auto finish = [format = ad.format](bool) { OnAdFinished.Raise({.format = format}); };
    if (ad.format == AdFormat::RewardedVideo) {
        // The request is copied into the callback, as its entry has left `loaded` by the time the
        // video ends.
        SampleAdPlayer::Instance->PlayVideo(
            Guarded([this, request = held.mapped()](bool playedToEnd) { EndVideo(request, playedToEnd); }));
    } else if (ad.format == AdFormat::Interstitial) {
        SampleAdPlayer::Instance->ShowInterstitial(finish);
    } else {
        OpenWall(false, finish);
    }
    StartRoutine(AnnounceStart(ad));
}

// A real ad takes a moment to come up, by which time the screen that asked for it has moved on.
Routine DesktopFyber::AnnounceStart(Ad ad) {
    co_await EndOfFrame();
    OnAdStarted.Raise(ad);
}

void DesktopFyber::EndVideo(const Request& request, bool playedToEnd) const {
    if (playedToEnd) {
        HttpForm completion;
        completion.Add("user", user);
        // The request's own parameters travel with the report, so the back end can tell what the
        // video was watched for.
        for (const auto& [key, value] : request.parameters) completion.Add(key, value);
        NetworkServers::Instance->Report("video", completion);
    }
    OnAdFinished.Raise({.format = AdFormat::RewardedVideo, .message = playedToEnd ? VideoFinished : "CLOSE_ABORTED"});
}

}
