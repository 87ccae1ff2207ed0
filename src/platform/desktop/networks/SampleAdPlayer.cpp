#include "platform/desktop/networks/SampleAdPlayer.h"

#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

void SampleAdPlayer::PlayVideo(OnClosed handler) {
    // The game looks for a video's reward two seconds after it, but no more than once in thirty.
    length = std::max(Settings::GetNumber("SampleVideoSeconds", 28), 0.5);
    played = 0;
    ShowProgress();
    Begin(*videoCard, std::move(handler));
}

void SampleAdPlayer::ShowInterstitial(OnClosed handler) {
    Begin(*interstitialCard, std::move(handler));
}

void SampleAdPlayer::Begin(Node& card, OnClosed handler) {
    End(false);
    onClosed = std::move(handler);
    card.SetActive(true);
    // The game runs on beneath the ad, and would take the key for a wish to quit.
    Input::CatchBack(Guarded(&SampleAdPlayer::Close));
}

void SampleAdPlayer::End(bool playedToEnd) {
    Input::CatchBack({});
    videoCard->SetActive(false);
    interstitialCard->SetActive(false);
    if (const OnClosed handler = std::exchange(onClosed, {})) handler(playedToEnd);
}

void SampleAdPlayer::Update() {
    if (!videoCard->IsActive()) return;
    played += Clock::DeltaTime();
    ShowProgress();
    if (played >= length) End(true);
}

void SampleAdPlayer::ShowProgress() {
    progress->fillAmount = Clamp01(static_cast<float>(played / length));
    secondsLeft->SetText(Replace(Localization::Get("SampleAd.SecondsLeft"), "[value]",
                                 std::to_string(Saturate(std::ceil(length - played)))));
}

}
