/*
 * Checks that the game's clock counts on from the server's time by its own ticks, and follows the
 * device when no server time can be had.
 */
#include "core/TimeController.h"

#include "support/GameTest.h"

using namespace Tallowfen;

namespace {

class GameClock : public GameTest {
protected:
    static double AheadOfDevice() { return TotalSeconds(TimeController::GetServerOrLocalUtcTime() - Clock::UtcNow()); }
};

TEST_F(GameClock, IgnoresTheDevicesClockWhileItHasATrustedTime) {
    StartPastTutorial();
    ASSERT_TRUE(TimeController::Instance->ServerTimeIsAvailable());
    int ticks = 0;
    const Subscription heard = TimeController::OnTickAction.Subscribe([&] { ++ticks; });

    const DateTime before = TimeController::GetServerOrLocalUtcTime();
    // The device jumps a day ahead, yet the game's time may grow by one second a tick only: about
    // 20 seconds here.
    Clock::Skip(24h);
    Wait(20);
    EXPECT_NEAR(ticks, 20, 1);
    EXPECT_EQ(TimeController::GetServerOrLocalUtcTime() - before, ticks * 1s);
}

TEST_F(GameClock, SyncsOnResumeAndFallsBackToTheDevice) {
    StartPastTutorial();
    game->Skip(3600);
    WaitForReplies();
    EXPECT_TRUE(TimeController::Instance->ServerTimeIsAvailable());
    EXPECT_NEAR(AheadOfDevice(), 0, 1.5);

    // A failed sync on resume gives up the earlier server time, so the difference is exactly 0.
    backEnd.AnswerWith("/time", 503);
    game->Skip(3600);
    WaitForReplies();
    EXPECT_FALSE(TimeController::Instance->ServerTimeIsAvailable());
    EXPECT_EQ(AheadOfDevice(), 0);
}

}
