/*
 * Runs one ad at a time through a cycle: create, register the view, load, fetch both pictures,
 * then raise the event. A new video wall screen or quiz question disposes of the ad and starts the
 * cycle again after half a second.
 */
#include "integrations/ads/UIFacebookNativeAdController.h"

#include "engine/net/Http.h"
#include "engine/ui/PictureWorker.h"
#include "offers/videowall/UIVideoWall.h"
#include "rewards/quiz/UIQuiz.h"

namespace Tallowfen::UI {
namespace {

constexpr float ReloadDelay = 0.5f;

// The address is taken by value because the coroutine can outlive the caller's string. The picture
// must stay valid until the decoding ends.
Routine Download(std::string url, Sprite* picture) {
    const HttpCall call = Http::Get(url);
    co_await call.Finished();
    Routine decode = PictureWorker::Decode(call.TakeBody(), picture);
    co_await decode;
}

}

void UIFacebookNativeAdController::LoadNextNativeAd() {
    auto& service = platform::NativeAds::Get();
    service.AddTestDevice(Settings::Get("NativeAdTestDeviceHash"));
    CurrentNativeAd = service.Create(Settings::Get("NativeAdPlacementId"));
    RegisterView();
    CurrentNativeAd->Load(Guarded(&UIFacebookNativeAdController::HandleAdLoaded),
                          Guarded(&UIFacebookNativeAdController::HandleAdFailed));
}

void UIFacebookNativeAdController::SetCallToActionButton(Button& button) {
    // Without an ad the button is only stored, and the next LoadNextNativeAd registers it. Handing
    // over the same button again does nothing.
    if (std::exchange(callToActionButton, &button) != &button && CurrentNativeAd) RegisterView();
}

void UIFacebookNativeAdController::OnEnable() {
    ListenWhileEnabled(UIVideoWall::OnVideoWallScreenChanged,
                       &UIFacebookNativeAdController::HandleOnVideoWallScreenChanged);
    ListenWhileEnabled(UIQuiz::OnNextQuestionAppeared, &UIFacebookNativeAdController::HandleOnNextQuestionAppeared);
}

void UIFacebookNativeAdController::RegisterView() {
    std::vector<Button*> clickable;
    if (callToActionButton) clickable.push_back(callToActionButton);
    CurrentNativeAd->RegisterView(GetNode(), clickable);
}

void UIFacebookNativeAdController::HandleAdLoaded() {
    IsAdAvailable = true;
    HasAllImagesLoaded = false;
    const auto& content = CurrentNativeAd->GetContent();
    StartRoutine(LoadImages(content.iconUrl, content.coverUrl));
}

void UIFacebookNativeAdController::HandleAdFailed() {
    IsAdAvailable = false;
    // After a failure there are no pictures to wait for, so this reads true although none came.
    // Check IsAdAvailable along with it.
    HasAllImagesLoaded = true;
}

Routine UIFacebookNativeAdController::LoadImages(std::string iconUrl, std::string coverUrl) {
    Routine icon = Download(iconUrl, &CurrentNativeAdIconTexture2D);
    Routine cover = Download(coverUrl, &CurrentNativeAdCoverTexture2D);
    // Both are awaited, so the flag and the event come only after the slower picture.
    co_await icon;
    co_await cover;
    HasAllImagesLoaded = true;
    OnNativeAdChanged.Raise();
}

void UIFacebookNativeAdController::Reload() {
    if (CurrentNativeAd && CurrentNativeAd->IsLive()) CurrentNativeAd->Dispose();
    HasAllImagesLoaded = false;
    Invoke(&UIFacebookNativeAdController::LoadNextNativeAd, ReloadDelay);
}

}
