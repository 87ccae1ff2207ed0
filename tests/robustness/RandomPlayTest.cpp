// TALLOWFEN_ACTIONS and TALLOWFEN_SEED make a run longer, or another one.

#include "robustness/RobustnessTest.h"

using namespace Tallowfen;

// From AddressSanitizer; absent in a build without it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

// Brings within reach what blind luck seldom finds: sales, happy hours, raffle tickets and a gamble mine that is won.
constexpr auto Generous = R"({
    "SaleStartTimeStamp": 1, "SaleEndTimeStamp": 1800500000, "ActiveSales": ["brackwend.pickaxe.titan.sale"],
    "HappyHoursStart": 1, "HappyHoursEnd": 1800500000, "HappyHourOffers": ["Fyber", "Adscend"],
    "WheelOfFortuneVisualRewards": [{"rewardType": "Gold", "rewardValue": 80}, {"rewardType": "Coins", "rewardValue": 9}],
    "gambleMineSetupAndroid": {"GambleGoldChunkLowIncreaseRange": 200, "GambleGoldChunkHighIncreaseRange": 300},
    "gambleMineSetupIOS": {"GambleGoldChunkLowIncreaseRange": 200, "GambleGoldChunkHighIncreaseRange": 300}})";

// Kilobytes stay 0 in a build without AddressSanitizer, where only the node counts can make a test
// fail.
struct Footprint {
    int nodes = 0;
    int kilobytes = 0;
};

// The node itself counts, so a leaf gives 1 and a parent of two leaves gives 3.
int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.ChildNodes()) count += CountNodes(*child);
    return count;
}

class RandomPlay : public RobustnessTest, public testing::WithParamInterface<RuntimePlatform> {
protected:
    static constexpr int ActionsPerRound = 100;

    // The dice must be seeded before the first Pick, or locale and screen size would come from the
    // base class's default seed. Every later choice depends on how many rolls went before it, so a
    // roll added here changes the whole run of a given seed.
    RandomPlay() {
        const int seed = FromEnvironment("TALLOWFEN_SEED", 1);
        options.platform = GetParam();
        options.seed = seed;
        dice.seed(seed * 2 + static_cast<int>(GetParam()));
        options.locale = Pick(std::array{"en-US", "de-DE"});
        options.screenSize = Pick(std::array{Vec2(540, 960), Vec2(1125, 2436), Vec2(768, 1024)});
        if (Roll(4) == 0) options.settings.Set("SeasonLayout", "compact");
        if (Roll(3) > 0) backEnd.OverrideConfiguration(Generous);
    }

    // A test that plays no rounds, such as the one that only tours the screens, prints nothing.
    ~RandomPlay() override {
        if (actions == 0) return;
        fmt::print("{} actions on {} kinds of target reached {} screens: {}\n", actions, timesTapped.size(),
                   screensSeen.size(), Join({screensSeen.begin(), screensSeen.end()}, " "));
    }

    // Asked only between rounds, so the last round may run past the limit. With 400 actions and
    // rounds of 100, exactly four are played.
    bool HasActionsLeft() const { return actions < FromEnvironment("TALLOWFEN_ACTIONS", 400); }

    // Whatever a round leaves on the screen, there is a way out of it once the network is back.
    void PlayRound(int length, bool mayRestart) {
        for (int action = 0; action < length; ++action, ++actions) {
            if (Roll(8) > 0)
                PlayOnce(mayRestart);
            else
                Disturb(mayRestart);
        }
        // The faults must be gone before the search for a way out, which may depend on replies.
        MendNetwork();
        ExpectUsable();
        ForgetHistory();
    }

    // Counts from the bare main screen, so that two footprints differ by what was left behind and
    // not by the screen that happened to be open.
    Footprint Measure() {
        FindWayOut();
        Pass(5);
        ForgetHistory();
        // A weak function that is not linked in has a null address, so the pointer is tested
        // before the call.
        const auto allocated = __sanitizer_get_current_allocated_bytes;
        return {CountNodes(Application::Root()), allocated ? Saturate(allocated() / 1024) : 0};
    }

    int actions = 0;

private:
    void Disturb(bool mayRestart) {
        // 700 stands here twice and so comes up in two of eight picks.
        constexpr double Absences[] = {1, 60, 240, 700, 700, 4 * Hour, Day, 3 * Day};
        const int roll = Roll(100);
        // Whether a request is overtaken by what happens here must not be left to the threads.
        Settle();
        // Rolls from 50 up break or mend the network or restart the game, and these start without
        // held replies. Lower rolls leave a lag as it is, so that skips, pauses and pushes also
        // happen during one.
        if (isLagging && roll >= 50) MendNetwork();
        if (roll < 28) {
            Do(fmt::format("skip {}", Pick(Absences)));
        } else if (roll < 34) {
            Do("pause");
            Pass(1);
            Do("resume");
        } else if (roll < 44) {
            Do(fmt::format(R"(push {{"OpenGameScreen": "{}"}})", NameOf(Pick(EnumValues<GameScreen>()))));
        } else if (roll < 48) {
            Do(fmt::format(R"(push {{"GiftCoins": "gift{}"}})", Roll(1000)));
        } else if (roll < 50) {
            Do(R"(attribution {"network": "Share Native", "clickLabel": "1"})");
        } else if (roll < 64) {
            BreakNetwork();
        } else if (roll < 92 || !mayRestart) {
            // Takes the rolls from 64 to 91, and those up to 99 as well where restarts are ruled
            // out.
            MendNetwork();
        } else {
            const bool quits = Roll(2) == 0;
            Note(quits ? "quit and start" : "kill and start");
            if (quits) game->Quit();
            options.simulatedStart = Clock::UtcNow() + FromSeconds(Pick(Absences));
            Launch();
        }
    }

    void BreakNetwork() {
        const int roll = Roll(4);
        if (roll == 0) return Do("offline");
        Note(roll == 1 ? "connections are cut" : roll == 2 ? "the servers fail" : "replies are late");
        if (roll == 1) return backEnd.CutConnection("");
        if (roll == 2) return backEnd.AnswerWith("", 500);
        backEnd.HoldBack("");
        // Without this, Settle would wait for replies that are being held back, and its loop would
        // not end.
        isLagging = true;
    }

    // The first Settle runs while isLagging may still be set, so it does not wait for held
    // replies. The flag may fall only once the faults are cleared, because Do settles again and
    // then waits for every reply.
    void MendNetwork() {
        Settle();
        backEnd.ClearFaults();
        isLagging = false;
        Do("online");
    }
};

TEST_P(RandomPlay, NewPlayersGetThroughTheTutorial) {
    while (HasActionsLeft()) {
        Note("a new player");
        DeleteSave();
        Launch();
        // Between 20 and 219 actions, so that the check at the round's end meets the tutorial at
        // different points.
        PlayRound(20 + Roll(2 * ActionsPerRound), true);
        PlayRound(ActionsPerRound / 2, true);
    }
}

TEST_P(RandomPlay, APlayerWithPlentyKeepsTheAccount) {
    StartAsNewVeteran();
    while (HasActionsLeft()) PlayRound(ActionsPerRound, true);
    // Player 1 is the account from the start. A restart that signed up anew would raise this
    // number.
    EXPECT_EQ(backEnd.NewestPlayer(), 1);
}

TEST_P(RandomPlay, MemoryStaysFlatInOneLongRun) {
    StartAsNewVeteran();
    // Shows the screens once before the first measure, so that what stays after a first showing is
    // not taken for growth.
    Tour();
    std::vector<Footprint> footprints;
    while (HasActionsLeft()) {
        // Refilled before each round, so that late rounds can spend as much as early ones.
        backEnd.SetBalances(1, Plenty);
        // No restarts here: a new game would drop what the run has piled up and hide the growth.
        PlayRound(ActionsPerRound, false);
        footprints.push_back(Measure());
    }

    // The margins are for the lists, letters and pictures that stay once they have been shown.
    const Footprint first = footprints.front(), middle = footprints[footprints.size() / 2], last = footprints.back();
    fmt::print("First, middle and last: {}, {}, {} nodes; {}, {}, {} KB\n", first.nodes, middle.nodes, last.nodes,
               first.kilobytes, middle.kilobytes, last.kilobytes);
    EXPECT_LT(last.nodes, first.nodes + 1500);
    EXPECT_LT(last.kilobytes, first.kilobytes + 3000);
}

TEST_P(RandomPlay, ScreensThatOpenAgainAndAgainLeaveNothingBehind) {
    StartAsNewVeteran();
    const auto afterTours = [&](int tours) {
        for (int tour = 0; tour < tours; ++tour) Tour();
        return Measure();
    };
    // Both measures come from one game and in this order: the first after 3 tours, the second
    // after 10 more, 13 in all.
    const Footprint before = afterTours(3), after = afterTours(10);
    // Seven tours more move the game's own memory by a kilobyte at most, while buffers that the test's history kept
    // once added 74 KB.
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_LT(after.kilobytes, before.kilobytes + 16);
}

INSTANTIATE_TEST_SUITE_P(On, RandomPlay, testing::Values(RuntimePlatform::Android, RuntimePlatform::Ios),
                         [](const auto& info) { return info.param == RuntimePlatform::Ios ? "Ios" : "Android"; });

}
