#include "core/GameState.h"
#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

class KillJourney : public MiningTest {
protected:
    static Json StateMember(const char* member) { return Store::GetJson("state")[member]; }
    static Json Key(const char* key) { return Store::All()[key]; }

    void SignIn() {
        Ui().OpenScreen(GameScreen::FriendsInvite);
        Tap("UIGoogleLoginButton.ActionLogin");
        Tap("StandIn.Complete");
        WaitForReplies();
    }
    // Through the task list, to a back end that has paid this account for its rating before.
    void RateTheApp() {
        backEnd.AnswerOnceWith("preofferwalls/tasks", 200, R"({"data":{"value":-1}})");
        const std::string row = "UIOfferEntry.ActionStartOffer:RateOurApp";
        Tap("UIMainscreen.ActionOpenOfferwall");
        DragTo(row);
        Tap(row);
        Tap("UIAppRating.ActionOnStar5Click");
        Tap("UIAppRating.ActionEvaluateRating");
        WaitForReplies();
    }
};

// A kill right after a piece of play leaves each record as a pause would have left it.
TEST_F(KillJourney, LeavesTheRecordsThatAPauseWould) {
    struct Record {
        const char* name;
        std::function<void()> play;
        std::function<Json()> read;
        // What the record holds when the play has not reached it.
        Json untouched;
    };
    const std::vector<Record> records{
        {"mute", [&] { Tap("UIMainscreen.ActionOnSoundOnTapped"); }, [] { return StateMember("isSoundOff"); }, false},
        {"sign-in", [&] { SignIn(); }, [] { return Key("google_user"); }, {}},
        // On Android the start registers for pushes by itself.
        {"push token", [] {}, [] { return Store::GetJson("RemoteNotificationData")["pushToken"]; }, ""},
        {"rating", [&] { RateTheApp(); }, [] { return StateMember("lastRatedAppVersion"); }, ""},
        {"rated before", [&] { RateTheApp(); }, [] { return StateMember("RateAppRewardReceived"); }, false},
        {"miners since the boost", [&] { StartRun(); }, [] { return Key("WorkingMinerAfterLastVideoBoost"); }, {}},
    };
    for (const Record& record : records) {
        std::string left[2];
        for (const bool killed : {true, false}) {
            options.dataFolder = folder.path / record.name / (killed ? "killed" : "paused");
            options.seed = 1;
            options.simulatedStart = FromUnixSeconds(StartTime);
            StartPastTutorial();
            record.play();
            Wait(0.1);
            if (killed) {
                Kill();
            } else {
                game->Pause();
            }
            left[killed] = record.read().Print();
        }
        EXPECT_NE(left[false], record.untouched.Print()) << record.name << ": the play changes the record";
        EXPECT_EQ(left[true], left[false]) << record.name;
    }
}

}
