#pragma once

#include "engine/Engine.h"

namespace platform {

// Shows the sample video and the sample interstitial over the game. The video ends by itself after the setting
// "SampleVideoSeconds"; either can be closed at any time, also with the back key.
class SampleAdPlayer : public Singleton<SampleAdPlayer> {
public:
    using OnClosed = std::function<void(bool playedToEnd)>;

    Node *videoCard{}, *interstitialCard{};
    Image* progress = nullptr;
    Text* secondsLeft = nullptr;

    void PlayVideo(OnClosed handler);
    void ShowInterstitial(OnClosed handler);
    void Close() { End(false); }

private:
    void Update() override;
    void Begin(Node& card, OnClosed handler);
    void End(bool playedToEnd);
    void ShowProgress();

    OnClosed onClosed;
    double played = 0, length = 0;
};

}
