// Starting and reporting tasks. Their locks and payouts are in TaskLocks.cpp.

#include "offers/tasks/PreOfferwallController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AdjustIoController.h"
#include "mining/economy/BalanceLedger.h"
#include "offers/IsAndroid.h"
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "offers/networks/NativeXController.h"
#include "offers/networks/SuperSonicAdsController.h"
#include "offers/providers/AdscendAPIController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/MiyukiAPIController.h"
#include "platform/KazoolinkSdk.h"
#include "ui/UIAppRating.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using enum PreOfferwallType;
using UI::GameScreen;
using UI::UIController;

// The event is named after the type: Adscend sends "OpenedAdscend", while Miyuki sends
// "OpenedNativeX".
void TrackOpening(PreOfferwallType type) {
    // These two have one event between them in the attribution account.
    AdjustIoController::TrackEvent("Opened" + NameOf(type == Miyuki ? NativeX : type));
}

// Without the SDK nothing is tracked or shown. Otherwise the opening is tracked before the result
// is known, so a wall that fails on its connection is counted as well.
bool ShowKazoolink(const std::string& publisherId) {
    if (!platform::KazoolinkSdk::Exists()) return false;
    TrackOpening(Kazoolink);
    auto& sdk = platform::KazoolinkSdk::Get();
    sdk.ShowWall(publisherId, GameState::Instance->UserIdFromServer);
    return !sdk.HasConnectionProblem();
}

// Joins the tasks of the Android areas whose heading ends in the given text, in configured order
// and with duplicates kept. Every text ends with the empty one, so "" selects all areas. Before
// Balancing exists the result is empty.
std::vector<PreOfferwallType> AndroidTasks(std::string_view headingEnd) {
    std::vector<PreOfferwallType> tasks;
    if (!Balancing::Instance) return tasks;
    for (const auto& area : Balancing::Instance->PreOfferwallOfferAreasAndroid)
        if (area.Heading.ends_with(headingEnd)) std::ranges::copy(area.OfferwallTasks, std::back_inserter(tasks));
    return tasks;
}

}

// These names are written to the store with pending payouts and compared again after loading, so
// changing one would stop a stored payout from being recognized as pending. Types that share a
// name, such as Sorrelbay and SorrelbayInstant, also share the check for a pending payout.
std::string PreOfferwallController::GetPreOfferwallTaskPayoutType(PreOfferwallType type) {
    switch (type) {
        case Tapjoy: return "tapjoy";
        case Fyber:
        case FyberAppOfTheDay: return "fyber";
        case Kazoolink: return "kazoo";
        case SuperRewards: return "super_rewards";
        case SoftGames: return "softgames";
        case NativeX: return "native_x";
        case Adscend: return "adscend";
        case VideoInstall: return "fyber_video_install";
        case FriendsInvite: return "invite";
        case Miyuki: return "miyuki";
        case SuperSonicAds: return "ironsource";
        case Instal: return "instal";
        case RateOurApp: return "app_rating";
        case Ostrevel: return "ostrevel";
        case VideoWall: return "video_wall";
        case Quiz: return "quiz";
        case Vantorel: return "vantorel";
        case Glimmerdune: return "glimmerdune";
        case Annecy: return "annecy";
        case Lovoo: return "lovoo";
        case Fennacle: return "fennacle";
        case ABCMouse: return "abc_mouse";
        case TapResearch: return "tapresearch";
        case Pollfish: return "pollfish";
        case Sorrelbay:
        case SorrelbayInstant: return "sorrel_bay";
        case Harrowind: return "harrowind";
        case Zoru: return "zoru";
        default: return NameOf(type);
    }
}

// RemoveLock asks this to decide whether the list has to be updated when a lock goes, since such a
// task may then lose its row.
bool PreOfferwallController::IsOneTimeTask(PreOfferwallType type) {
    return type == Notification || type == RateOurApp;
}

std::string PreOfferwallController::GetKazoolinkId() const {
    return IsAndroid() ? kazoolinkAndroidId : kazoolinkIosId;
}

std::vector<PreOfferwallType> PreOfferwallController::GetAvailablePreOfferwallTasks() const {
    return AndroidTasks("");
}

std::vector<PreOfferwallType> PreOfferwallController::GetAvailablePreOfferwallBestDeals() const {
    return AndroidTasks("BestDeals");
}

void PreOfferwallController::OnCreate() {
    // The ledger gets a function instead of a number, so each time it asks it sees the payouts
    // pending at that moment.
    payoutsInLedger =
        BalanceLedger::Register([this] { return BalanceLedger::OnTheirWay{.coins = GetPendingPayoutCoins()}; });
}

void PreOfferwallController::OnEnable() {
    ListenWhileEnabled(UIController::OnGameScreenChanged, &PreOfferwallController::HandleOnGameScreenChanged);
    ListenWhileEnabled(OfferwallController::OnReceiveReward, &PreOfferwallController::HandleOnReceiveReward);
    // The controller listens to the event that its own static ReportTaskStarted raises. That is
    // how a start reported by a UIOfferEntry comes to set the last opened type and, for an install
    // video, the lock.
    ListenWhileEnabled(OnPreOfferwallTaskStarted, &PreOfferwallController::HandleOnPreOfferwallTaskStarted);
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &PreOfferwallController::HandleOnAppStartFinished);
    ListenWhileEnabled(UIAppRating::OnUserLeftForAppRating, &PreOfferwallController::HandleOnUserLeftForAppRating);
}

void PreOfferwallController::HandleOnGameScreenChanged(GameScreen screen) {
    // With this, coins that arrive after a return to the main screen are no longer taken for the
    // reward of an install video.
    if (screen == GameScreen::MainScreen) lastOpenedPreOffewallType = None;
}

// The event doesn't say where the coins came from. Screen and last opened type have to decide
// whether they belong to an install video.
void PreOfferwallController::HandleOnReceiveReward(bool receivedCoins) {
    if (receivedCoins) CheckVideoInstallTaskStarted();
}

void PreOfferwallController::OpenPreOfferwall() {
    if (Balancing::Instance->PreOfferwallEnabled) UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
}

// The type is remembered before anything opens and stays remembered when the result is false.
// Later events, such as leaving for the rating, are matched against it.
bool PreOfferwallController::StartAction(PreOfferwallType type) {
    lastOpenedPreOffewallType = type;
    switch (type) {
        case Tapjoy: return false;
        case Fyber: return FyberController::Instance && FyberController::Instance->ShowOfferwall();
        case Kazoolink: return ShowKazoolink(GetKazoolinkId());
        case NativeX: TrackOpening(type); return NativeXController::Instance->ShowPlatformAd();
        case SuperSonicAds: TrackOpening(type); return SuperSonicAdsController::Instance->ShowOfferwall();
        // Only this wall gets the overlay; it then continues with the shared steps below.
        case SuperRewards: UIController::Instance->SetOfferwallOverlay(true); [[fallthrough]];
        case SoftGames:
        case Adscend:
        case Miyuki:
        case Instal:
        case Annecy:
        case FyberGames:
            TrackOpening(type);
            UIController::Instance->OpenScreen(GameScreen::UniversalOfferwall);
            return true;
        // The order matters: for a player who has rated, the left side is false and the dialog is
        // not asked for at all.
        case RateOurApp: return !GameState::Instance->IsRated() && GameState::Instance->ShowRating(true);
        default:
            DebugController::LogWarning(fmt::format("PreOfferwall of type '{}' not implemented!", NameOf(type)));
            return false;
    }
}

void PreOfferwallController::ReportTaskStarted(PreOfferwallType offerwallType, bool success) {
    // The event comes first and also goes out for the two types that send no message below, so
    // listeners hear of each start.
    OnPreOfferwallTaskStarted.Raise(offerwallType, success);
    // These two are reported when they are done.
    if (offerwallType == SoftGames || offerwallType == RateOurApp) return;
    ServerCommunicationController::Instance->SendAppTaskStarted(offerwallType, -1);
}

// The type is set before the check because the check reads it. A successful VideoInstall on the
// pre-offerwall is therefore locked within this call.
void PreOfferwallController::HandleOnPreOfferwallTaskStarted(PreOfferwallType type, bool success) {
    if (!success) return;
    lastOpenedPreOffewallType = type;
    CheckVideoInstallTaskStarted();
}

// Reached from two sides, received coins and a reported start. If both come for the same video,
// the second finds the lock in place and adds neither a second lock nor a second payout.
void PreOfferwallController::CheckVideoInstallTaskStarted() {
    if (UIController::Instance->CurrentGameScreen() == GameScreen::PreOfferwall &&
        lastOpenedPreOffewallType == VideoInstall)
        OfferwallTaskDone(VideoInstall);
}

void PreOfferwallController::HandleOnUserLeftForAppRating(int stars) {
    // Only five stars count, and only if the rating was started from the pre-offerwall. Four
    // stars, or five from a dialog opened elsewhere after another task, change nothing.
    if (stars != 5 || lastOpenedPreOffewallType != RateOurApp) return;
    // Sent here because OfferwallTaskDone leaves the message out for RateOurApp.
    ServerCommunicationController::Instance->SendAppTaskStarted(RateOurApp, -1);
    OfferwallTaskDone(RateOurApp);
}

// For callers that know only that something was finished: the last opened type stands in for the
// missing one, and with None nothing happens.
void PreOfferwallController::OfferwallTaskFinished() {
    if (lastOpenedPreOffewallType != None) OfferwallTaskDone(lastOpenedPreOffewallType);
}

void PreOfferwallController::HandleOnSoftGamesOfferClicked() {
    OfferwallTaskDone(SoftGames);
}

void PreOfferwallController::GetNextAppOfTheDay() {
    using namespace Corvask;
    // The order is the order of preference. All four controllers must exist, as none is checked
    // before it is called.
    const std::array<OfferProviderClient*, 4> providers = {FyberAPIController::Instance, MiyukiAPIController::Instance,
                                                           AdscendAPIController::Instance,
                                                           AnnecyAPIController::Instance};
    for (auto* provider : providers) {
        provider->GetNextAppOfTheDay();
        // Stops at the first provider with an app, so those after it keep their place. If Fyber
        // has run out and Miyuki has one, Adscend and Annecy are not moved on.
        if (provider->AppOfTheDayAvailable) return OnPreOfferwallNextAppOfTheDayLoadStarted.Raise();
    }
    // Reached only when no provider had a further app. Listeners get a different event, since all
    // of them are loading now.
    for (auto* provider : providers) provider->LoadAppOfTheDay();
    OnPreOfferwallAllAppOfTheDaysLoadStarted.Raise();
}

}
