/*
 * Shows a video as watched or still open and plays an ad on a tap; the tick itself comes from
 * outside through SetWatched.
 */
#include "offers/videowall/UIVideoEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "offers/ads/FyberController.h"
#include "platform/Push.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIVideoEntry::SetWatched(bool watched) {
    checkMark->SetActive(watched);
    videoImage->color.a = watched ? 0.5f : 1;
    button->interactable = !watched;
}

Routine UIVideoEntry::ShowVideo() {
    ShownAd shown{};
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Video, VideoAdSource::VideoWallUsage, &shown);
    // Still None after the wait means that no ad was shown.
    if (shown == ShownAd::None) UIController::Instance->ShowNoOffer(true);
    platform::Push::Get().SendTag("VideoWall", "ShowVideo");
}

}
