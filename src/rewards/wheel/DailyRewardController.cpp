/*
 * Keeps the stored times and the count of bought spins that decide what the wheel may offer, and
 * picks the next screen when the wheel or its error message closes. The wheel reports a spin
 * through an event, and the handler here writes the store that the availability and price queries
 * read. SetRequestSpinResult brings the store in line with a refusal before it passes the answer
 * on to the listeners. IsPurchasableSpinAvailable also clears the count of an expired series, so
 * it must run before the wheel asks for a price. Pausing the app schedules a reminder and resuming
 * cancels it.
 */
#include "rewards/wheel/DailyRewardController.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AdjustIoController.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "platform/Push.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Corvask::UI::UIOverlayMessage;
using Corvask::UI::UIWheelOfFortune;
using UI::GameScreen;
using UI::UIController;

// Callers test this before they read ServerNow, so no offer rests on an unknown time.
bool CanOfferSpins() {
    return IsServerTimeKnown() && !TutorialController::Instance->IsInTutorial();
}

TimeSpan TimeUntil(DateTime ready, int intervalInMinutes) {
    return IsServerTimeKnown() ? std::max(ready - ServerNow(), TimeSpan::zero()) : Minutes(intervalInMinutes);
}

}

void DailyRewardController::OnEnable() {
    ListenWhileEnabled(UIController::OnGameScreenChanged, &DailyRewardController::HandleOnGameScreenChanged);
    ListenWhileEnabled(UIWheelOfFortune::OnWheelOfFortuneSpinned,
                       &DailyRewardController::HandleOnWheelOfFortuneSpinned);
    ListenWhileEnabled(UIWheelOfFortune::OnWheelOfFortuneClosed, &DailyRewardController::HandleOnWheelOfFortuneClosed);
    ListenWhileEnabled(UIOverlayMessage::OnUiOverlayMessageClosed,
                       &DailyRewardController::HandleOnUiOverlayMessageClosed);
}

// The series is reset before the wheel is shown and reads its tier.
void DailyRewardController::HandleOnGameScreenChanged(GameScreen screen) {
    // Called for its side effect on the stored tier; the answer is not used.
    if (screen == GameScreen::WheelOfFortune) IsPurchasableSpinAvailable();
}

bool DailyRewardController::IsFreeSpinAvailable() {
    return CanOfferSpins() && TimeTillNextDailyFreeSpin() <= 0s;
}

bool DailyRewardController::IsPurchasableSpinAvailable() {
    if (!CanOfferSpins()) return false;
    // The series is still running, so only a remaining price counts. With a purchase time of 10:00
    // and an interval of 240 minutes, this branch holds until 14:00.
    if (ServerNow() < GetNextPurchasableSpinReadyDateTime()) return GetNextSpinPrice().has_value();

    // The interval is over: the count goes back to 0, and GetNextSpinPrice starts again at the
    // first price.
    if (LastSpinPurchaseTier() != 0 && LastSpinPurchaseTierResetUtc() < ServerNow()) {
        SetLastSpinPurchaseTierResetUtc(ServerNow());
        SetLastSpinPurchaseTier(0);
    }
    return !Balancing::Instance->WheelOfFortunePurchaseSpinTiers.empty();
}

std::optional<Reward> DailyRewardController::GetNextSpinPrice() {
    const auto& prices = Balancing::Instance->WheelOfFortunePurchaseSpinTiers;
    const int bought = LastSpinPurchaseTier();
    // The number of spins bought is also the index of the next price: after two it is prices[2],
    // the third. A list with only two prices ends the series there. A negative count would index
    // before the start.
    if (bought < 0 || bought >= LastTier || bought >= std::ssize(prices)) return std::nullopt;
    return prices[bought];
}

DateTime DailyRewardController::GetNextFreeSpinReadyDateTime() {
    return LastFreeSpinReceivedUtc() + Minutes(Balancing::Instance->NextFreeSpinInMinutes);
}

DateTime DailyRewardController::GetNextPurchasableSpinReadyDateTime() {
    return LastSpinPurchasedUtc() + Minutes(Balancing::Instance->NextPurchaseSpinInMinutes);
}

TimeSpan DailyRewardController::TimeTillNextDailyFreeSpin() {
    return GetNextFreeSpinReadyDateTime() - ServerNow();
}

TimeSpan DailyRewardController::GetTimeTillNextFreeSpinAvailable() {
    return TimeUntil(GetNextFreeSpinReadyDateTime(), Balancing::Instance->NextFreeSpinInMinutes);
}

TimeSpan DailyRewardController::GetTimeTillNextPurchasableSpinIsAvailable() {
    return TimeUntil(GetNextPurchasableSpinReadyDateTime(), Balancing::Instance->NextPurchaseSpinInMinutes);
}

// Any gold beats any amount of anything else.
Reward DailyRewardController::GetMaxPossibleWinReward() {
    const auto& slots = Balancing::Instance->WheelOfFortuneVisualRewards;
    if (slots.empty()) return {};
    // Pairs compare their first part first and false sorts below true, so 5 gold beats 10000
    // coins, and the amount decides only within the same group. An empty list must be gone by now,
    // since its end cannot be dereferenced.
    return *std::ranges::max_element(slots, {}, [](const Reward& slot) {
        return std::pair(slot.RewardType() == RewardType::Gold, slot.RewardValue());
    });
}

void DailyRewardController::HandleOnWheelOfFortuneSpinned(WheelSpinType spinType) {
    if (spinType == WheelSpinType::Free) return SetLastFreeSpinReceivedUtc(ActivityTime());
    SetLastSpinPurchaseTier(SaturatingAdd(LastSpinPurchaseTier(), 1));
    // Only the first bought spin starts the clock. If it is bought at 10:00 and the second at
    // 10:20, the next series is still timed from 10:00.
    if (spinType == WheelSpinType::PurchaseTier1) SetLastSpinPurchasedUtc(ServerNow());
}

void DailyRewardController::HandleOnWheelOfFortuneClosed(bool hasSpinnedWheel) {
    // The tier stays at LastTier after the third spin, so without hasSpinnedWheel a visit with no
    // spin would lead to the exit screen too.
    const bool endsSeries = hasSpinnedWheel && LastSpinPurchaseTier() == LastTier;
    UIController::Instance->OpenScreen(endsSeries ? GameScreen::WheelOfFortuneExit : GameScreen::MainScreen);
}

// The status and the store are written before the event is raised, so a listener that reads them
// finds the values of this answer. A success is stored as EverythingFine whatever code it carries,
// and then matches no case below.
void DailyRewardController::SetRequestSpinResult(const SpinRequestResult& result) {
    *lastSpinStatus = result.Success ? ServerStatusCode::EverythingFine : result.StatusCodeType;
    if (!result.Success)
        DebugController::Log("SetRequestSpinResult() failed Spin, ErrorType: " + NameOf(result.StatusCodeType));

    switch (*lastSpinStatus) {
        case ServerStatusCode::NotEnoughCurrency: ServerCommunicationController::Instance->GetCurrencyStanding(); break;
        // Neither kind of spin is left, so the back end's time restarts both clocks: the purchase
        // time here, the free spin's through the next case.
        case ServerStatusCode::NoSpinAvailable:
            SetLastSpinPurchasedUtc(result.DateTime);
            SetLastSpinPurchaseTier(LastTier);
            [[fallthrough]];
        case ServerStatusCode::DailySpinUsed: SetLastFreeSpinReceivedUtc(result.DateTime); break;
        default: break;
    }
    OnSpinResultReceived.Raise(result);
}

// The editor's bypass hands its result straight to the wheel and never sets lastSpinStatus, so the
// code has to come from the switches.
ServerStatusCode DailyRewardController::GetLastSpinError() const {
    const bool isFaked = Application::IsEditor() && EditorBypassServerSpinRequest && EditorSpinResultIsError;
    return isFaked ? EditorBypassServerStatusCodeType : *lastSpinStatus;
}

void DailyRewardController::HandleOnUiOverlayMessageClosed(GameScreen source, UIOverlayMessage::Type type) {
    if (source != GameScreen::WheelOfFortune || type != UIOverlayMessage::Type::ErrorMessage) return;
    switch (GetLastSpinError()) {
        // The tier must be set before the close handler reads it, because LastTier is what selects
        // the exit screen.
        case ServerStatusCode::NoSpinAvailable: SetLastSpinPurchaseTier(LastTier); [[fallthrough]];
        case ServerStatusCode::NotEnoughCurrency:
        case ServerStatusCode::DailySpinUsed: HandleOnWheelOfFortuneClosed(true); break;
        default: break;
    }
}

void DailyRewardController::SetDailyFreeSpinReceived() {
    SetLastFreeSpinReceivedUtc(TimeController::GetServerOrLocalUtcTime());
    AdjustIoController::TrackEvent("DailyReward");
    platform::Push::Get().DeleteTag("DailyReward");
    platform::Push::Get().SendTag("DailyReward", FormatTime(Clock::UtcNow() + Clock::UtcOffset(), "%d.%m.%Y"));
    *IsDailyFreeSpinReceived = true;
}

void DailyRewardController::SetDailyFreeSpinReceived(std::int64_t serverTimestamp) {
    if (serverTimestamp > 0) SetLastFreeSpinReceivedUtc(Helpers::TimeFromUnixTimestamp(serverTimestamp));
}

void DailyRewardController::SetLastSpinType(const std::string& lastSpinType) {
    constexpr std::array boughtTypes{"spin_tier_1", "spin_tier_2", "spin_tier_3"};
    const auto found = std::ranges::find(boughtTypes, lastSpinType);
    // The position in the list plus one is the tier, so "spin_tier_2" at index 1 gives 2. A type
    // that is not in the list, such as a free spin's, gives 0.
    SetLastSpinPurchaseTier(found == boughtTypes.end() ? 0 : static_cast<int>(found - boughtTypes.begin()) + 1);
}

void DailyRewardController::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleReminder();
    else
        CancelReminder();
}

// Always for tomorrow, also when today's hour still lies ahead.
void DailyRewardController::ScheduleReminder() {
    constexpr int defaultHour = 16;
    if (!LocalNotificationController::MayNotify()) return;

    const int configured = Balancing::Instance->DailyRewardNotificationHour;
    // An hour outside 0 to 23 falls back to the default.
    const int hour = configured >= 0 && configured < 24 ? configured : defaultHour;
    const DateTime now = TimeController::GetServerOrLocalUtcTime();
    // At 20:00 with hour 16 this is 4 + 16 = 20 hours, or 72000 seconds. The hour is counted in
    // UTC, like the time it is added to.
    const int seconds = Saturate(TotalSeconds(StartOfDay(now) + 24h + hour * 1h - now));
    // Reached only with hour 0 in the last minute of the day.
    if (seconds <= 60) return;

    // Only one id is stored, so an older reminder must be deleted before its id is overwritten, or
    // it could no longer be cancelled.
    CancelReminder();
    const int lastNotificationID = LocalNotificationController::SetLocalNotification(
        Localization::Get("Push.DailyReward.Title"), Localization::Get("Push.DailyReward.Description"), seconds);
    SetLastNotificationId(lastNotificationID);
}

void DailyRewardController::CancelReminder() {
    // -1 stands for no pending reminder.
    if (LastNotificationId() == -1) return;
    LocalNotificationController::DeleteNotificationByID(LastNotificationId());
    SetLastNotificationId(-1);
}

}
