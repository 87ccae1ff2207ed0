/*
 * Tests when wheel spins are offered, how the last spin's tier is read and when the reminder is
 * due. Configuration and connection faults are set before the start, because the game reads them
 * while starting.
 */
#include "core/Balancing.h"
#include "rewards/wheel/DailyRewardController.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;

namespace {

using SpinTiming = RewardsTest;

TEST_F(SpinTiming, NothingIsOfferedWithoutTheTrustedTime) {
    backEnd.CutConnection("/time");
    StartPastTutorial();
    EXPECT_FALSE(DailyRewardController::IsFreeSpinAvailable());
    EXPECT_FALSE(DailyRewardController::IsPurchasableSpinAvailable());
    // Without a trusted time there is nothing to count from, so the wait reads as a flat three
    // hours.
    EXPECT_EQ(DailyRewardController::GetTimeTillNextFreeSpinAvailable(), 3h);
}

TEST_F(SpinTiming, TheBackEndsRecordSetsTheTierAndAnyGoldIsTheBestWin) {
    StartPastTutorial();
    // The comparison respects case: "SPIN_TIER_1" gives 0 like an empty text, not 1.
    for (const auto& [type, tier] : {std::pair("spin_tier_2", 2), {"SPIN_TIER_1", 0}, {"spin_tier_3", 3}, {"", 0}}) {
        DailyRewardController::SetLastSpinType(type);
        EXPECT_EQ(DailyRewardController::LastSpinPurchaseTier(), tier) << type;
    }
    EXPECT_EQ(DailyRewardController::GetMaxPossibleWinReward().ToRewardString(), "RewardType: Gold RewardValue: 5");
}

TEST_F(SpinTiming, TheReminderIsForTomorrowAndAnImpossibleHourReadsAsTheDefault) {
    backEnd.OverrideConfiguration(R"({"DailyRewardNotificationHour": 24})");
    StartPastTutorial();
    game->Pause();
    const auto notices = Calls("Notifications", "Schedule");
    const auto reminder =
        std::ranges::find(notices, "Your free spin is ready!", [](const Json& each) { return each.String("title"); });
    // Stops here if there is no such notice, as the iterator is read next.
    ASSERT_NE(reminder, notices.end());
    // Thirty hours are more than a day, so the reminder falls on tomorrow. The 30 seconds of
    // leeway cover the time played before the pause.
    EXPECT_NEAR(reminder->Int("seconds"), 30 * Hour, 30);
}

}
