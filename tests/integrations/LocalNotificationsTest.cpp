/*
 * Checks which local notices the game hands to the system when it is paused, and when iOS players
 * are asked to allow them. Mines are given end times by hand, the pause is recorded, and each
 * delay in seconds is turned back into a clock time for comparison. On iOS nothing is scheduled
 * until permission has been asked for, so that step comes between two pauses.
 */
#include "core/TimeController.h"
#include "integrations/IntegrationTest.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "mining/field/MineController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

class LocalNotifications : public IntegrationTest {
protected:
    // When each notice of the next pause will ring, as "day hour:minute", with its text.
    std::multimap<std::string, std::string> ScheduledByPausing() {
        // Read before the pause, since the delays count from that moment: 10800 seconds from ten
        // o'clock give 13:00.
        const DateTime now = TimeController::GetServerOrLocalUtcTime();
        game->TakeCalls();
        game->Pause();
        std::multimap<std::string, std::string> notices;
        for (const Json& call : game->TakeCalls()) {
            if (call.String("call") != "Schedule") continue;
            const DateTime due = now + std::chrono::seconds(call["args"].Int("seconds"));
            // A multimap keeps two notices due in the same minute apart, so a count of one really
            // means a single notice.
            notices.emplace(FormatTime(due, "%d %H:%M"), call["args"].String("text"));
        }
        return notices;
    }

    static void RunMineUntil(int id, TimeSpan afterTen) {
        // A reference into the controller's own data, so the changes below take effect in the
        // running game.
        MineData& mine = *MineController::Instance->GetMineById(id);
        mine.IsActive = mine.IsMiningInProcess = true;
        mine.EndTime = FromUnixSeconds(StartTime) + afterTen;
    }

    bool AsksForPermission() {
        LocalNotificationController::CheckToShowActivateNotificiations();
        return Screen() == GameScreen::ActivateNotifications;
    }
};
ON_BOTH_PLATFORMS(LocalNotifications);

TEST_P(LocalNotifications, PausingSchedulesOneNoticeAnHourAndResumingWithdrawsAll) {
    StartPastTutorial();
    RunMineUntil(1, 3h);
    // Mines are grouped by the hour in which they finish, and a group rings with its last mine.
    // Those ending at 10:05:00 and 10:59:59 share the notice at 10:59, the one ending at 11:00:00
    // opens the next hour, and the one at 13:00 is the last of all and gets the closing text.
    RunMineUntil(2, 59min + 59s);
    RunMineUntil(3, 1h);
    RunMineUntil(4, 5min);
    if (IsIos()) {
        EXPECT_THAT(ScheduledByPausing(), IsEmpty());
        game->Resume();
        WaitForReplies();
        LocalNotificationController::AskForNativePermission();
    }

    const auto notices = ScheduledByPausing();
    EXPECT_THAT(notices, IsSupersetOf({Pair("06 10:59", "The first shift is over. Mines ready to collect: 2"),
                                       Pair("06 11:00", "1 more mine is ready. Come and collect your gold!")}));
    EXPECT_THAT(notices, IsSupersetOf({Pair("07 16:00", Localization::Get("Push.DailyReward.Description")),
                                       Pair("07 17:00", Localization::Get("Push.VideoWall.Description"))}));
    ASSERT_EQ(notices.count("06 13:00"), 1u);
    EXPECT_EQ(notices.find("06 13:00")->second, Localization::Get("push.miner.done.all.message"));
    // Building the notices needs the mines by end time, but the controller's own list must keep
    // its order.
    EXPECT_EQ(MineController::Instance->GetMineData().at(1).Id, 1);

    const std::size_t withdrawals = Calls("Notifications", "UnscheduleAll").size();
    game->Resume();
    EXPECT_THAT(Calls("Notifications", "UnscheduleAll"), SizeIs(withdrawals + 1));
    EXPECT_THAT(Calls("Notifications", "CancelAllShown"), SizeIs(withdrawals + 1));
}

TEST_P(LocalNotifications, OnlyIosAsksAndAtMostOnceADay) {
    StartPastTutorial();
    // On Android the answer is no and the test ends here.
    ASSERT_EQ(AsksForPermission(), IsIos());
    if (!IsIos()) return;

    // Closing the screen does not count as an answer, so it may come up again at once. "Ask later"
    // does count.
    Tap("UIActivateNotifications.ActionClose");
    EXPECT_TRUE(AsksForPermission());
    Tap("UIActivateNotifications.ActionAskLater");
    EXPECT_FALSE(AsksForPermission());

    // Ten o'clock plus 15 hours is one in the morning of the next day. Less than 24 hours have
    // passed, so it is the calendar day that counts.
    game->Skip(15 * 3600);
    EXPECT_TRUE(AsksForPermission());
    Tap("Toggle:AskAgain");
    Tap("UIActivateNotifications.ActionAskLater");
    game->Skip(48 * 3600);
    EXPECT_FALSE(AsksForPermission());
}

}
