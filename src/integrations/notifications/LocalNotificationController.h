#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "integrations/notifications/LocalNotificiation.h"

namespace Tallowfen {

struct MineData;

// The one way to the device's notifications. Every notice is withdrawn when the app comes back, so features schedule
// theirs anew at each pause. It also keeps what the player answered when asked for the permission.
class LocalNotificationController : public Component {
public:
    enum class FieldType { Title, Message };

    // The id to cancel it by; it may be negative.
    static int SetLocalNotification(const std::string& title, const std::string& message, int secondsFromNow);
    static int SetLocalNotification(const LocalNotificiation& notification);
    static void DeleteNotificationByID(int id);
    static void DeleteOldAndroidNotifications();

    // One notice for each clock hour in which runs end.
    static void CreateMinerNotificiations(std::vector<MineData> mines);

    // False on iOS until the player has allowed notifications; Android needs no permission.
    static bool MayNotify();
    static bool UserSawNativeNotificiationPermission();
    static bool AskUserToActivateNotificationsAgain();
    static DateTime LastSeenAskForNotificationPermissionUtcTime();
    // Opens the permission screen on iOS, at most once a day, until the player has decided.
    static void CheckToShowActivateNotificiations();
    static void AskForNativePermission();
    static void UpdateLastSeenNotificationDialog(bool askAgain);

private:
    using MineGroup = std::vector<MineData>;

    static std::vector<MineGroup> GroupMinesInPerHourDown(const std::vector<MineData>& sortedMines);
    static bool InSameHour(DateTime first, DateTime second);
    static std::string GetMinePushLocalization(FieldType fieldType, std::size_t groupIndex, std::size_t mineCount);

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void HandleOnAdjustIoStarted() { DeleteOldAndroidNotifications(); }
};

}
