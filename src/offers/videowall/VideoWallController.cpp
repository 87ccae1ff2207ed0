/*
 * Keeps the count of watched videos and the time of the last reward, and from these and the clock
 * decides whether the wall is open. Each change to the count goes to the store at once, while the
 * reward time is read from the store whenever it is asked for. A wait for the back end raises the
 * spinner and ends by an explicit stop or by a timer. Pausing the app schedules a reminder and
 * resuming withdraws it, with the stored id linking the two.
 */
#include "offers/videowall/VideoWallController.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "integrations/AdjustIoController.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "platform/Push.h"
#include "rewards/StoredTime.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr const char* WatchedVideosKey = "VideoWallWatchedVideos";
constexpr const char* LastRewardKey = "LastVideoWallRewardReceivedUtc";
constexpr const char* NotificationKey = "LastNotificationVideoWallId";

}

void VideoWallController::OnCreate() {
    lastNotificationID = Store::GetInt(NotificationKey, NoNotification);
}

// LoadValues has to run first: the count starts at 0, so an increase before loading would
// overwrite a stored 3 with 1.
void VideoWallController::IncreaseWatchedVideosCounter() {
    watchedVideosCounter = SaturatingAdd(watchedVideosCounter, 1);
    SaveValues();
}

void VideoWallController::ClearWatchedVideosCounter() {
    watchedVideosCounter = 0;
    SaveValues();
}

bool VideoWallController::IsVideoWallAvailable() const {
    return IsServerTimeKnown() && Helpers::IsAtLeastOneDayLater(LastVideoWallRewardReceivedUtc(), ServerNow());
}

DateTime VideoWallController::GetNextVideoWallReadyDate() const {
    return StartOfDay(ServerNow()) + 24h;
}

TimeSpan VideoWallController::TimeTillNextVideoWall() const {
    return GetNextVideoWallReadyDate() - ServerNow();
}

DateTime VideoWallController::LastVideoWallRewardReceivedUtc() const {
    return ReadStoredTime(LastRewardKey);
}

void VideoWallController::SetLastVideoWallRewardReceivedUtc(DateTime time) {
    WriteStoredTime(LastRewardKey, time);
}

// The video count stays as it is, so IsComplete remains true until ClearWatchedVideosCounter is
// called.
void VideoWallController::VideoWallRewardReceived() {
    UpdateVideoWallUsage();
    AdjustIoController::TrackEvent("VideoWallCompleted");
    platform::Push::Get().SendTag("VideoWall", "Completed");
}

void VideoWallController::UpdateVideoWallUsage() {
    SetLastVideoWallRewardReceivedUtc(TimeController::GetServerOrLocalUtcTime());
}

void VideoWallController::ResetVideoWall() {
    // A stored time ahead of the clock is first brought back to now. Taking off a day and a minute
    // then always lands on an earlier date: 10:00 on the 5th becomes 09:59 on the 4th.
    const DateTime last = std::min(LastVideoWallRewardReceivedUtc(), TimeController::GetServerOrLocalUtcTime());
    SetLastVideoWallRewardReceivedUtc(last - 24h - 1min);
    ClearWatchedVideosCounter();
}

void VideoWallController::WaitForAdServerValidation() {
    isWaitingForServerValidation = true;
    UI::UIController::Instance->ShowWaitingSpinner();
    // A second wait restarts the five seconds; otherwise the first timer would cut it short.
    CancelInvoke(&VideoWallController::StopWaitForAdServerValidation);
    Invoke(&VideoWallController::StopWaitForAdServerValidation, 5);
}

void VideoWallController::StopWaitForAdServerValidation() {
    CancelInvoke(&VideoWallController::StopWaitForAdServerValidation);
    // The flag is cleared as it is read, so a stop with no wait in progress leaves the spinner
    // alone.
    if (std::exchange(isWaitingForServerValidation, false)) UI::UIController::Instance->HideWaitingSpinner();
}

void VideoWallController::OnApplicationPause(bool paused) {
    paused ? CreateLocalNotificiation() : RemoveLocalNotification();
}

void VideoWallController::CreateLocalNotificiation() {
    if (!LocalNotificationController::MayNotify()) return;
    const DateTime now = TimeController::GetServerOrLocalUtcTime();
    // The setting counts hours from the next midnight. With 10, a pause at 20:00 gives a delay of
    // 14 hours, or 50400 seconds.
    const DateTime fireTime =
        StartOfDay(now) + 24h + FromSeconds(3600.0 * Balancing::Instance->VideoWallNotificationHour);
    const int delay = Saturate(TotalSeconds(fireTime - now));
    // With an hour of 0, a pause at 23:59:30 would leave 30 seconds, so no reminder is made.
    if (delay <= 60) return;

    // Only one id is kept, so the old reminder must go before its id is overwritten.
    RemoveLocalNotification();
    SetLastNotificationId(LocalNotificationController::SetLocalNotification(
        Helpers::GetLocalizedString("Push.VideoWall.Title"), Helpers::GetLocalizedString("Push.VideoWall.Description"),
        delay));
}

void VideoWallController::RemoveLocalNotification() {
    if (LastNotificationId() == NoNotification) return;
    LocalNotificationController::DeleteNotificationByID(LastNotificationId());
    SetLastNotificationId(NoNotification);
}

void VideoWallController::SetLastNotificationId(int id) {
    lastNotificationID = id;
    Store::SetInt(NotificationKey, id);
}

void VideoWallController::SaveValues() const {
    Store::SetInt(WatchedVideosKey, watchedVideosCounter);
}

void VideoWallController::LoadValues() {
    watchedVideosCounter = Store::GetInt(WatchedVideosKey);
}

}
