#pragma once

#include "engine/Engine.h"
#include "rewards/StoredTime.h"
#include "rewards/wheel/SpinRequestResult.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "ui/UIOverlayMessage.h"

namespace Tallowfen {

// The device's copy of the wheel's timing: a free spin every few hours, and series of up to three bought ones. No spin
// is offered in the tutorial or without the trusted time.
class DailyRewardController : public Singleton<DailyRewardController> {
public:
    static constexpr int LastTier = 3;

    static inline Event<void(const SpinRequestResult& result)> OnSpinResultReceived;
    // Set when a daily reward arrives; the reward screen clears it.
    static inline PerRun<bool> IsDailyFreeSpinReceived;

    // These take effect in the development environment only.
    bool EditorBypassServerSpinRequest = false;
    bool EditorSpinResultIsError = false;
    ServerStatusCode EditorBypassServerStatusCodeType = ServerStatusCode::NotEnoughCurrency;

    static bool IsFreeSpinAvailable();
    // Also starts a new series when the last one is over.
    static bool IsPurchasableSpinAvailable();
    // None when the series has no further spin.
    static std::optional<Reward> GetNextSpinPrice();
    static DateTime GetNextFreeSpinReadyDateTime();
    static DateTime GetNextPurchasableSpinReadyDateTime();
    // Negative once the spin is due.
    static TimeSpan TimeTillNextDailyFreeSpin();
    // Never negative; the whole interval while the trusted time is not known.
    static TimeSpan GetTimeTillNextFreeSpinAvailable();
    static TimeSpan GetTimeTillNextPurchasableSpinIsAvailable();
    // An empty reward when the wheel has no slots.
    static Reward GetMaxPossibleWinReward();

    static void SetRequestSpinResult(const SpinRequestResult& result);
    ServerStatusCode GetLastSpinError() const;

    // The daily reward has arrived, which uses up the free spin.
    static void SetDailyFreeSpinReceived();
    // The back end's record of the last spin.
    static void SetDailyFreeSpinReceived(std::int64_t serverTimestamp);
    static void SetLastSpinType(const std::string& lastSpinType);

    // The stored state.
    static DateTime LastFreeSpinReceivedUtc() { return ReadStoredTime("LastDailyRewardReceivedUtc"); }
    static void SetLastFreeSpinReceivedUtc(DateTime time) { WriteStoredTime("LastDailyRewardReceivedUtc", time); }
    static DateTime LastSpinPurchasedUtc() { return ReadStoredTime("LastSpinPurchasedUtc"); }
    static void SetLastSpinPurchasedUtc(DateTime time) { WriteStoredTime("LastSpinPurchasedUtc", time); }
    static DateTime LastSpinPurchaseTierResetUtc() { return ReadStoredTime("LastSpinPurchaseTierResetUtc"); }
    static void SetLastSpinPurchaseTierResetUtc(DateTime time) {
        WriteStoredTime("LastSpinPurchaseTierResetUtc", time);
    }
    static int LastSpinPurchaseTier() { return Store::GetInt("LastSpinPurchaseTier"); }
    static void SetLastSpinPurchaseTier(int value) { Store::SetInt("LastSpinPurchaseTier", value); }
    static int LastNotificationId() { return Store::GetInt("LastNotificationDailyRewardId", -1); }
    static void SetLastNotificationId(int value) { Store::SetInt("LastNotificationDailyRewardId", value); }

private:
    using WheelSpinType = Corvask::UI::UIWheelOfFortune::WheelSpinType;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void HandleOnGameScreenChanged(UI::GameScreen screen);
    void HandleOnWheelOfFortuneSpinned(WheelSpinType spinType);
    void HandleOnWheelOfFortuneClosed(bool hasSpinnedWheel);
    void HandleOnUiOverlayMessageClosed(UI::GameScreen source, Corvask::UI::UIOverlayMessage::Type type);
    static void ScheduleReminder();
    static void CancelReminder();

    static inline PerRun<ServerStatusCode> lastSpinStatus{ServerStatusCode::Unknown};
};

}
