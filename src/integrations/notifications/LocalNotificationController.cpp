/*
 * Schedules and withdraws the device's notices and keeps the player's answers about the permission
 * in the store. When the app pauses, the running mines are filtered, sorted by end time and
 * grouped by clock hour, and the groups become notices. When it returns, all of them are
 * withdrawn, so the next pause starts from nothing.
 */
#include "integrations/notifications/LocalNotificationController.h"

#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/data/Encoding.h"
#include "integrations/AdjustIoController.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "mining/field/MineController.h"
#include "platform/Notifications.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using platform::Notifications;

constexpr const char* PermissionKey = "UserSawNativeNotificiationPermission";
constexpr const char* AskAgainKey = "AskUserToActivateNotificationsAgain";
constexpr const char* LastAskedKey = "LastSeenAskForNotificationPermissionUtcTime";

// Rounds up, so that a notice does not ring before its run has ended: 90.2 seconds left become 91.
int SecondsUntil(DateTime time) {
    return Saturate(std::chrono::ceil<std::chrono::seconds>(time - TimeController::GetServerOrLocalUtcTime()).count());
}

}

int LocalNotificationController::SetLocalNotification(const std::string& title, const std::string& message,
                                                      int secondsFromNow) {
    // Hashing a fresh GUID gives an id without keeping a counter. The cast to int is what can make
    // it negative.
    const auto id = static_cast<int>(std::hash<std::string>()(NewGuid()));
    Notifications::Get().Schedule({id, title, message, "onesignal_notification", std::chrono::seconds(secondsFromNow)});
    return id;
}

int LocalNotificationController::SetLocalNotification(const LocalNotificiation& notification) {
    return SetLocalNotification(notification.Title, notification.Message, notification.SecondsFromNow);
}

void LocalNotificationController::DeleteNotificationByID(int id) {
    Notifications::Get().Cancel(id);
}

void LocalNotificationController::DeleteOldAndroidNotifications() {
    Notifications::Get().UnscheduleAll();
    Notifications::Get().CancelAllShown();
}

// Works on its own copy, since it filters and sorts it. Runs that end at 10:05, 10:40, 11:20 and
// 13:10 form three groups: one notice at 10:40 for two mines, one at 11:20 for one, and the
// closing notice at 13:10.
void LocalNotificationController::CreateMinerNotificiations(std::vector<MineData> mines) {
    std::erase_if(mines, [](const MineData& mine) { return !mine.IsMiningInProcess; });
    // Has to follow the filter: the closing notice reads mines.back(), which needs at least one
    // running mine.
    if (!MayNotify() || mines.empty()) return;
    // The grouping relies on this order, and it makes the back of each group, and of the whole
    // list, the run that ends last.
    std::ranges::sort(mines, {}, &MineData::EndTime);

    // The last group has no notice of its own, which would ring together with the one that says all are done.
    const std::vector<MineGroup> groups = GroupMinesInPerHourDown(mines);
    for (std::size_t index = 0; index + 1 < groups.size(); ++index) {
        const MineGroup& group = groups[index];
        SetLocalNotification(GetMinePushLocalization(FieldType::Title, index, group.size()),
                             GetMinePushLocalization(FieldType::Message, index, group.size()),
                             SecondsUntil(group.back().EndTime));
    }
    SetLocalNotification(Helpers::GetLocalizedString("push.miner.done.all.title"),
                         Helpers::GetLocalizedString("push.miner.done.all.message"),
                         SecondsUntil(mines.back().EndTime));
}

std::vector<LocalNotificationController::MineGroup> LocalNotificationController::GroupMinesInPerHourDown(
    const std::vector<MineData>& sortedMines) {
    std::vector<MineGroup> groups;
    for (const MineData& mine : sortedMines) {
        // Only the newest group is looked at, so unsorted input would split an hour into several
        // groups.
        if (groups.empty() || !InSameHour(groups.back().front().EndTime, mine.EndTime)) groups.emplace_back();
        groups.back().push_back(mine);
    }
    return groups;
}

// Compares whole hours of the clock, not the distance: 10:59 and 11:01 differ, 10:01 and 10:59 do
// not. The date counts too, so 10:15 today and 10:15 tomorrow differ.
bool LocalNotificationController::InSameHour(DateTime first, DateTime second) {
    return std::chrono::floor<std::chrono::hours>(first) == std::chrono::floor<std::chrono::hours>(second);
}

std::string LocalNotificationController::GetMinePushLocalization(FieldType fieldType, std::size_t groupIndex,
                                                                 std::size_t mineCount) {
    // The first group uses the same text for any number of mines, so that text must suit one as
    // well as several. A later group of three gives "push.miner.done.following.multiple.title" for
    // its title.
    const char* kind = groupIndex == 0 ? "first" : mineCount == 1 ? "following.one" : "following.multiple";
    const std::string term =
        fmt::format("push.miner.done.{}.{}", kind, fieldType == FieldType::Title ? "title" : "message");
    return Replace(Helpers::GetLocalizedString(term), "[value]", std::to_string(mineCount));
}

bool LocalNotificationController::MayNotify() {
    // On iOS this rests on the stored flag, which AskForNativePermission sets before the system
    // puts its question.
    return !Helpers::IsIosDevice() || UserSawNativeNotificiationPermission();
}

bool LocalNotificationController::UserSawNativeNotificiationPermission() {
    return Store::GetBool(PermissionKey);
}

bool LocalNotificationController::AskUserToActivateNotificationsAgain() {
    return Store::GetBool(AskAgainKey, true);
}

DateTime LocalNotificationController::LastSeenAskForNotificationPermissionUtcTime() {
    // A player who was never asked gets -1, raised to 0, the start of Unix time. That is more than
    // a day ago, so the first question is not held back.
    return Helpers::TimeFromUnixTimestamp(std::max(Store::GetInt(LastAskedKey, -1), 0));
}

// Writes nothing itself. The day's wait begins when UpdateLastSeenNotificationDialog stores the
// time, not when the screen opens.
void LocalNotificationController::CheckToShowActivateNotificiations() {
    if (TutorialController::Instance && TutorialController::Instance->IsInTutorial()) return;
    if (MayNotify() || !AskUserToActivateNotificationsAgain()) return;
    if (!Helpers::IsAtLeastOneDayLater(LastSeenAskForNotificationPermissionUtcTime())) return;
    UI::UIController::Instance->OpenScreen(UI::GameScreen::ActivateNotifications);
}

void LocalNotificationController::AskForNativePermission() {
    Store::SetBool(PermissionKey, true);
    // Registering for pushes is what brings up the system's own question.
    if (Helpers::IsIosDevice()) RemoteNotificationController::Instance->ChangedNotificationSettings(true);
}

void LocalNotificationController::UpdateLastSeenNotificationDialog(bool askAgain) {
    Store::SetBool(AskAgainKey, askAgain);
    Store::SetInt(LastAskedKey, Helpers::UnixTimestampFromDateTime(TimeController::GetServerOrLocalUtcTime()));
}

void LocalNotificationController::OnEnable() {
    ListenWhileEnabled(AdjustIoController::OnAdjustIoStarted, &LocalNotificationController::HandleOnAdjustIoStarted);
}

// Without a MineController there are no runs to read, so such a pause schedules no miner notices.
void LocalNotificationController::OnApplicationPause(bool paused) {
    if (!paused) {
        DeleteOldAndroidNotifications();
    } else if (MineController::Instance) {
        CreateMinerNotificiations(MineController::Instance->GetMineData());
    }
}

}
