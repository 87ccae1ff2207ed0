#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/data/Encoding.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "support/GameTest.h"

using namespace Tallowfen;
using namespace testing;

namespace {

using Server = ServerCommunicationController;

class Senders : public GameTest {
protected:
    // "VERB target form" of everything that the call sends, with the form decoded.
    std::vector<std::string> SentBy(const std::function<void(Server&)>& send) {
        // Requests from the start of the game must be answered before the record is cleared, or
        // they and their follow-ups would be counted as sent by the call.
        WaitForReplies();
        // An answer that sets off no further request.
        backEnd.AnswerWith("", 400);
        backEnd.ClearRequests();
        send(*Server::Instance);
        WaitForReplies();
        std::vector<std::string> lines;
        for (const auto& request : backEnd.Requests()) {
            // Requests without the platform header are passed over, so only marked ones end up in
            // the lines.
            if (request.Header("x-qv-platform").empty()) continue;
            // Only the body is unescaped. That keeps the table readable, but an & inside a value
            // then looks like a separator, as in "name=Al & Bo". The target stays as sent, so
            // escapes in a path are compared exactly. Trim takes off the space that an empty body
            // leaves: "GET /config " becomes "GET /config".
            lines.push_back(Trim(fmt::format("{} {} {}", request.verb, request.target, UrlUnescape(request.body))));
        }
        return lines;
    }

    bool SpinnerShows() const { return game->Look().Flag("spinner"); }
};

// The lambda captures nothing, so the arguments of the call can't use local variables of a test.
// Commas between the arguments do no harm, because they stand inside the call's own parentheses.
#define SEND(call) [](Server& server) { server.call; }

TEST_F(Senders, EachHasItsVerbPathAndForm) {
    // One locale feeds two forms: UpdateUser sends its language, "de", and PostPayoutRequest its
    // region, "DE".
    options.locale = "de-DE";
    StartPastTutorial();
    GooglePlayConnectController::Instance->PlayerEmail = "me@example.com";
    const GameState& player = *GameState::Instance;
    const std::string id = player.UserIdFromServer;

    using enum PreOfferwallType;
    // The expected texts are put together before the first call runs, and the cases share one
    // game. A call that changed the id, the password or the coins would therefore upset the cases
    // after it.
    const std::pair<std::function<void(Server&)>, std::string> cases[] = {
        {SEND(UpdateUser("Al & Bo")),
         "PUT /users/" + id + " locale=de&password=" + player.Password() + "&name=Al & Bo"},
        {SEND(UpdateDevice("")), "PUT /users/" + id + "/device device_type=android&gpsa=" + player.DeviceId +
                                     "&push_token=desktop-push-token&app=de.quillory.tallowfen"},
        {SEND(GetUser("a&b=c")), "GET /users?name=a%26b%3Dc"},
        {SEND(GetUserConfigData()), "GET /config"},
        {SEND(SendGoogleLogin()), "POST //googles/logins player_email=me@example.com"},
        {SEND(SendGoogleToken()), "POST //tokens player_email=me@example.com"},
        {SEND(SendEarnGoldStart(0)), "POST //actions action=earn_gold_start"},
        {SEND(SendEarnGoldEnd()), "POST //actions action=earn_gold_end"},
        {SEND(SendAddMiner()), "POST //actions action=add_miner"},
        {SEND(SendGambleStart()), "POST //actions action=gamble_start"},
        {SEND(SendGambleEnd(250, 0)), R"(POST //actions action=gamble_end&rewards={"coins":250, "gold":0})"},
        {SEND(GetCurrencyStanding()), "GET //currency/standing"},
        {SEND(SendLegacyCurrencySync()), "POST //currencies/syncs coins=20&gold=0&miners=1&current_working_miners=0"},
        {SEND(GetFinishedOffers()), "GET /offer/list"},
        {SEND(SendAppTaskStarted(RateOurApp, 0)), "POST /preofferwalls/tasks type=app_rating"},
        {SEND(SendAppTaskStarted(VideoWall, 0)), "POST /preofferwalls/tasks type=fyber_video_wall"},
        {SEND(SendAppTaskStarted(Quiz, 7)), "POST /preofferwalls/tasks type=quiz&quiz_id=7"},
        {SEND(SendAppTaskStarted(SoftGames, 0)), "POST /preofferwalls/tasks type=soft_games"},
        {SEND(SendAppTaskStarted(Notification, 0)), "POST /preofferwalls/tasks type=activate_push"},
        {SEND(SendAppTaskStarted(DailyReward, 0)), "POST /preofferwalls/tasks type=daily_reward"},
        {SEND(SendFyberVideoUsage(VideoAdSource::RecruitNewMiner, "t1")),
         "POST /fybers/" + id + "/videos transaction_id=t1&video_type=RecruitNewMiner"},
        {SEND(AcceptShareInvite("1234", "share_native")), "POST /invites/1234 type=share_native"},
        {SEND(AcceptShareInvite("../a?b#c", "x")), "POST /invites/..%2Fa%3Fb%23c type=x"},
        {SEND(SendRewardedPushOpened("p1")), "POST /pushes/rewards push_id=p1"},
        {SEND(PostPayoutRequest("a@b.de", (PayoutData{PayoutType::PayPal, 5}))),
         "POST /payouts/requests email=a@b.de&type=PayPal&value=5&country_code=DE"},
        {SEND(SendSafeActivation()), "PUT //safe/gold dummy=dummy"},
        {SEND(GetSpinReward()), "GET /spin"},
        {SEND(SendRequestJoinRaffle("a@b.de")), "POST //lotteries email=a@b.de"},
        {SEND(SendRequestJoinRaffle("")), "POST //lotteries dummyData=-1"},
        {SEND(GetRaffleTickets()), "GET //lottery"},
        {SEND(SendOpenedTickets("0,2")), "PUT //lottery opened=0,2"},
        {SEND(UpdateLottery()), "GET //lottery/status"},
        {SEND(Register()), "POST /users password=" + player.Password() + "&device_type=android"},
    };
    // ElementsAre with a single text also fails when a call sends nothing or sends twice.
    for (const auto& [send, expected] : cases) EXPECT_THAT(SentBy(send), ElementsAre(expected));
}

TEST_F(Senders, GuardsSendNothing) {
    StartPastTutorial(Json::Object({{"HasDoneLegacyCurrencySync", 1}}));
    // This has to follow the start, because the start itself registers the player.
    Server::SetIsRegisteredOnServer(false);
    EXPECT_THAT(SentBy([](Server& server) {
                    server.UpdateUser("Al");
                    server.UpdateDevice("token");
                    server.SendGoogleLogin();
                    // Dots need no escaping, so "." and ".." would reach the path as they are and
                    // be read as steps within it: "/invites/.." means "/". The table's "../a?b#c"
                    // can be sent because its slash is escaped, which leaves one ordinary path
                    // part.
                    server.AcceptShareInvite("..", "x");
                    server.AcceptShareInvite(".", "x");
                    server.SendAppTaskStarted(PreOfferwallType::VideoInstall, 0);
                    server.SendAppTaskStarted(PreOfferwallType::Ostrevel, 0);
                    EXPECT_FALSE(server.UpdateLottery());
                    EXPECT_FALSE(server.SendLegacyCurrencySync());
                }),
                IsEmpty());
}

TEST_F(Senders, TheCredentialGoesOutOnlyWithARealAccount) {
    options.platform = RuntimePlatform::Ios;
    StartPastTutorial();
    GameState& player = *GameState::Instance;

    // Using at(0) makes a missing request fail the test with an exception, where an index would
    // read past the end.
    const auto registration = backEnd.Requests("/users").at(0);
    EXPECT_EQ(registration.body, "password=" + player.Password() + "&device_type=ios");
    // Registration goes out before there is an account, so it can't carry the key that is made of
    // the user id and the password.
    EXPECT_EQ(registration.Header("auth-key"), "");
    EXPECT_THAT(backEnd.Requests("/device").at(0).body,
                StartsWith("device_type=ios&idfa=" + player.DeviceId + "&app="));
    // A superset is asked for, so further headers may be there without failing the test.
    EXPECT_THAT(backEnd.Requests("standing").at(0).headers,
                IsSupersetOf({Pair("x-qv-platform", "ios"), Pair("x-qv-api-version", "1.0.0"),
                              Pair("x-qv-app-version", "1.8.6"), Pair("x-qv-debug", "true")}));
    EXPECT_EQ(backEnd.Requests("standing").at(0).Header("auth-key"),
              "auth-" + player.UserIdFromServer + "-" + player.Password());

    // With this id the request still goes out, but without its key. SentBy has cleared the record
    // by then, so the first config request is the new one.
    player.UserIdFromServer = "-9999";
    SentBy(SEND(GetUserConfigData()));
    EXPECT_EQ(backEnd.Requests("config").at(0).Header("auth-key"), "");
}

TEST_F(Senders, WithoutANetworkAPostWaitsTenSecondsAndNoSpinnerIsLeft) {
    StartPastTutorial();
    backEnd.ClearRequests();
    game->SetOnline(false);
    // Without a network this GET is given up at once: its spinner is gone after a tenth of a
    // second, and the request isn't made up for later.
    Server::Instance->GetFinishedOffers();
    Wait(0.1);
    EXPECT_FALSE(SpinnerShows());

    // The first post waits from second 0 and the second from second 5. At 9.5 both still wait and
    // the spinner shows; at 10.5 the first has run out and taken the spinner with it, although the
    // second is still waiting.
    Server::Instance->SendEarnGoldEnd();
    Wait(5);
    Server::Instance->SendAddMiner();
    Wait(4.5);
    EXPECT_TRUE(SpinnerShows());
    Wait(1);
    EXPECT_FALSE(SpinnerShows());

    game->SetOnline(true);
    Wait(1);
    WaitForReplies();
    EXPECT_THAT(backEnd.Requests("offer/list"), IsEmpty());
    // The network is back after 10.5 seconds, when add_miner has waited for 5.5 and can still go
    // out. The expired earn_gold_end must not be sent late.
    EXPECT_THAT(backEnd.Requests("actions"), ElementsAre(Field(&sandbox::ReceivedRequest::body, "action=add_miner")));
}

TEST_F(Senders, AReplyThatTricklesEndsAtTheTimeLimitAndTakesItsSpinner) {
    StartPastTutorial();
    // The minute that a reply may make no progress for, made short so that the test is quick.
    const Subscription shortLimit =
        Http::OnSending.Subscribe([](HttpRequest& request) { request.slowFor = std::chrono::seconds(3); });
    backEnd.Trickle("actions");
    Server::Instance->SendEarnGoldStart(0);
    // Two seconds in, the limit of three isn't reached, so the call must still be open. Two more
    // seconds take it past the limit.
    Wait(2);
    EXPECT_TRUE(SpinnerShows());
    EXPECT_TRUE(Http::IsBusy());

    Wait(2);
    EXPECT_FALSE(SpinnerShows());
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_TRUE(Logged("Request Error"));
}

}
