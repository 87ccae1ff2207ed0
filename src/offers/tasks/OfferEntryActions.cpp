// What a tap on a UIOfferEntry does.

#include "engine/ui/Button.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "offers/OfferAnalytics.h"
#include "offers/OfferLink.h"
#include "offers/ads/FyberController.h"
#include "offers/networks/TapResearchController.h"
#include "offers/tasks/PartnerOffer.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/tasks/UIOfferEntry.h"
#include "offers/videowall/VideoWallController.h"
#include "platform/Device.h"
#include "platform/PollfishSdk.h"
#include "platform/Push.h"
#include "rewards/wheel/DailyRewardController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

using enum PreOfferwallType;

bool IsAnyOf(PreOfferwallType type, const std::vector<PreOfferwallType>& types) {
    return std::ranges::count(types, type) > 0;
}

// A shorthand for StartTask and EnterVideoWall. It reports nothing back, so a caller that opens a
// screen chooses its own return value.
void Open(GameScreen screen) {
    UIController::Instance->OpenScreen(screen);
}

}

// StartTask runs first and its result only decides whether the start is reported here. The
// selection is logged and the tutorial is advanced for a tap that opened nothing, too.
void UIOfferEntry::ActionStartOffer() {
    const PreOfferwallType type = offerwallType;
    if (!IsAnyOf(type, {Notification, VideoInstall, RateOurApp, VideoWall}))
        UIController::Instance->ShowWaitingSpinnerWithHide();
    const bool started = StartTask();
    LogOfferSelected(type, "PreOfferwall");
    // These three are reported when their video starts or their last step is done.
    if (started && !IsAnyOf(type, {VideoInstall, VideoWall, Quiz}))
        PreOfferwallController::ReportTaskStarted(type, true);

    auto& tutorial = *TutorialController::Instance;
    // Both tutorial checks can succeed for one tap: a best deal that is also the current dynamic
    // tutorial reports "BestOffers" and then its own name.
    if (tutorial.CurrentTutorialStep() == TutorialController::TutorialStepBestOffersIntro &&
        IsAnyOf(type, PreOfferwallController::Instance->GetAvailablePreOfferwallBestDeals()))
        tutorial.ReportTutorialOfferwallUserActionOnce("BestOffers", false);
    if (tutorial.CurrentDynamicTutorial() == type) tutorial.ReportTutorialOfferwallUserActionOnce(NameOf(type), false);
}

// Partners are looked up first, so the switch sees only types for which PartnerOffer::Of gives
// none. A type without a case goes to StartAction, which also remembers it as the last opened one.
bool UIOfferEntry::StartTask() {
    if (const auto partner = PartnerOffer::Of(offerwallType)) {
        return OpenOfferLink(partner->link);
    }
    switch (offerwallType) {
        case FyberAppOfTheDay: return OpenOfferLink(clickURL);
        case Notification:
            RemoteNotificationController::Instance->ChangedNotificationSettings(true);
            offerEntryButton->interactable = false;
            return true;
        case VideoInstall:
            // While the lock runs no video is started, yet the result is still true. That reports
            // nothing, because ActionStartOffer leaves VideoInstall to the routine.
            if (!PreOfferwallController::Instance->IsLockedOfferwallTaskActive(VideoInstall))
                StartRoutine(ShowRewardedVideoForVideoInstall());
            return true;
        case VideoWall: return EnterVideoWall();
        case FriendsInvite: Open(GameScreen::FriendsInvite); return true;
        case Quiz: Open(GameScreen::Quiz); return true;
        // The screen opens in either case, but without a free spin the result is false and no
        // start is reported.
        case DailyReward: Open(GameScreen::MainScreen); return DailyRewardController::IsFreeSpinAvailable();
        case WheelOfFortune: Open(GameScreen::WheelOfFortune); return DailyRewardController::IsFreeSpinAvailable();
        case TapResearch: TapResearchController::Instance->ShowSurveyWall(); return true;
        case Pollfish: platform::PollfishSdk::Get().Show(); return true;
        default: return PreOfferwallController::Instance->StartAction(offerwallType);
    }
}

// The report waits for the answer about the ad. It raises OnPreOfferwallTaskStarted, through which
// PreOfferwallController locks the task if the pre-offerwall is still the current screen.
Routine UIOfferEntry::ShowRewardedVideoForVideoInstall() {
    ShownAd shown{};
    // The address of shown may be handed out across the wait because a coroutine's locals live in
    // its frame until it ends.
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Video, VideoAdSource::VideoInstall, &shown);
    if (shown == ShownAd::Video)
        PreOfferwallController::ReportTaskStarted(VideoInstall, true);
    else
        UIController::Instance->ShowNoOffer(true);
}

bool UIOfferEntry::EnterVideoWall() {
    auto& wall = *VideoWallController::Instance;
    if (!wall.IsVideoWallAvailable()) {
        Open(GameScreen::MainScreen);
        return false;
    }
    // A wall that was watched to the end starts counting from the beginning again, and this has to
    // happen before it is opened.
    if (wall.IsComplete()) wall.ClearWatchedVideosCounter();
    StartRoutine(ShowInterstitialToOpenVideoWall());
    return true;
}

// The kind of ad that was shown is not asked for, so the video wall opens after the wait even if
// no interstitial appeared.
Routine UIOfferEntry::ShowInterstitialToOpenVideoWall() {
    co_await FyberController::Instance->ShowAdWhenAnswered(AdChoice::Interstitial, VideoAdSource::VideoWallUsage);
    Open(GameScreen::VideoWall);
}

void UIOfferEntry::ActionSkipAppOfTheDayOffer() {
    PreOfferwallController::Instance->GetNextAppOfTheDay();
    platform::Push::Get().SendTag("AppOfTheDay", "Skipped");
}

}
