#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "platform/NativeAds.h"

namespace Tallowfen::UI {

// Keeps one native ad with its pictures ready, and replaces it whenever the video wall or the quiz moves on.
class UIFacebookNativeAdController : public Singleton<UIFacebookNativeAdController> {
public:
    // A new ad and its pictures are ready. A load that fails raises nothing.
    static inline Event<void()> OnNativeAdChanged;

    // It may still be loading.
    std::shared_ptr<platform::NativeAd> CurrentNativeAd;
    Sprite CurrentNativeAdIconTexture2D, CurrentNativeAdCoverTexture2D;
    // Whether the last load that has ended succeeded.
    bool IsAdAvailable = false;
    bool HasAllImagesLoaded = false;

    void LoadNextNativeAd();
    // An ad has one clickable element, so the panel that comes into view hands over its own.
    void SetCallToActionButton(Button& button);

private:
    void OnEnable() override;
    void OnStart() override { LoadNextNativeAd(); }

    void HandleOnVideoWallScreenChanged() { Reload(); }
    void HandleOnNextQuestionAppeared() { Reload(); }
    void RegisterView();
    void HandleAdLoaded();
    void HandleAdFailed();
    Routine LoadImages(std::string iconUrl, std::string coverUrl);
    void Reload();

    Button* callToActionButton = nullptr;
};

}
