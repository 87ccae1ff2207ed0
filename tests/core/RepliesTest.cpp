/*
 * Hands replies to the server controller as if they had just arrived and checks what they change
 * in balances, miners, the account, the safe, spins and screens. Receive wraps a piece of JSON in
 * an envelope, adds the credential and number of its request, and calls DoResponseActions
 * directly, without the network. ReceiveBesideAnother also goes through the BalanceLedger's order
 * of Leave, Arrive and Settle. Every fixture test starts from 40 coins and 25 gold, so expected
 * balances are worked out from those. The first test needs no game and looks at the parser alone.
 */
#include <span>

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "core/server/ServerResponseParser.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "offers/OfferwallController.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/season/Tickets.h"
#include "rewards/wheel/DailyRewardController.h"
#include "support/GameTest.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace testing;

namespace {

using Server = ServerCommunicationController;
using enum RequestType;

TEST(ReplyEnvelope, EveryMissingMemberHasAFallback) {
    const auto parse = ServerResponseParser::ParseServerResponse;

    // The id is 2^24 + 1, the first whole number a float cannot hold, so a parser that went
    // through float would give 16777216. Coins below zero become 0, and 12.9 gold is cut to 12.
    const auto full = parse(R"({"status":1090,"savetime":{"b":2},"data":{"user":{"id":16777217,"coins":-5,"gold":12.9,
                                "wheeloffortune":{"last_type":"spin_tier_2","last_time":1799229601}}}})");
    EXPECT_EQ(full.Status, ServerResponseStatus::UserUpdateSuccessful);
    EXPECT_EQ(full.JsonData.Print(), R"({"b":2})");
    EXPECT_THAT(full.User, FieldsAre(16777217, "", 0, 12, FieldsAre(1799229601, "spin_tier_2"), true, true));

    // Coins given as text count as 0 and are not converted. A missing id becomes -9999 and a
    // missing spin time -1.
    EXPECT_THAT(parse(R"({"data":{"user":{"coins":"150","wheeloffortune":{}}}})").User,
                FieldsAre(-9999, "", 0, 0, FieldsAre(-1, ""), true, false));
    // Text that is no JSON and data that is no object give the same result: a failure with no
    // user, and no exception.
    for (const char* text : {"", "<html>", R"({"data":null})", R"({"data":[]})"}) {
        EXPECT_EQ(parse(text).Status, ServerResponseStatus::Failure);
        EXPECT_FALSE(parse(text).JsonData.Exists() || parse(text).User.IsPresent) << text;
    }
}

class Replies : public GameTest {
protected:
    void SetUp() override {
        StartPastTutorial();
        // Each balance is set under a request number of its own, drawn before any that a test's
        // replies will carry.
        BalanceLedger::SetCoinsFromServer(40, Server::NumberRequest());
        BalanceLedger::SetGoldFromServer(25, Server::NumberRequest());
    }

    // As the reply to a request that carried this credential and had this number; by default as to one sent now.
    static void Receive(RequestType type, const std::string& data, int code = 200,
                        std::optional<std::string> sentCredential = {}, std::optional<std::uint64_t> request = {}) {
        // The data is pasted in as raw JSON, so it may be any value, "null" included, and not just
        // an object.
        auto envelope = ServerResponseParser::ParseServerResponse(R"({"token":"t0ken","data":)" + data + "}");
        envelope.SentCredential = sentCredential.value_or(Server::HeldCredential());
        // A number is drawn only if none was given. With value_or the argument would be evaluated
        // in either case and use one up.
        envelope.RequestNumber = request ? *request : Server::NumberRequest();
        Server::Instance->DoResponseActions(envelope, code, type);
    }

    // As the reply to a request that left while another was on its way.
    static void ReceiveBesideAnother(RequestType type, const std::string& data) {
        auto envelope = ServerResponseParser::ParseServerResponse(R"({"token":"t0ken","data":)" + data + "}");
        envelope.SentCredential = Server::HeldCredential();
        envelope.RequestNumber = Server::NumberRequest();
        BalanceLedger::Leave(envelope.RequestNumber);
        // Arrive tells whether another request was out at the same time, so the caller must keep
        // one on its way before calling this. The answer has to be in the envelope before the
        // actions run, and Settle follows once they are done.
        envelope.Overlapped = BalanceLedger::Arrive(envelope.RequestNumber);
        Server::Instance->DoResponseActions(envelope, 200, type);
        BalanceLedger::Settle();
    }

    static sandbox::Balances Balances() { return {Coins::GetCoins(), Gold::GetGold()}; }
};

TEST_F(Replies, SomeStatusCodesCountForEveryRequest) {
    // The type stands for any request, since its data is empty. A 502 leaves the back end marked
    // as online and a 404 clears that mark; neither touches the registration. The 403 comes last
    // because it ends the registration the earlier checks rely on.
    Receive(GambleEnd, "{}", 502);
    EXPECT_TRUE(Balancing::Instance->isBackendServerOnline);
    Receive(GambleEnd, "{}", 404);
    EXPECT_FALSE(Balancing::Instance->isBackendServerOnline);
    EXPECT_TRUE(Server::IsRegisteredOnServer());

    Receive(GambleEnd, "{}", 403);
    EXPECT_FALSE(Server::IsRegisteredOnServer());
    // The stored id falls back to the same -9999 the parser gives for a missing one, here kept as
    // text.
    EXPECT_EQ(Store::GetJson("state").String("user_id_from_server"), "-9999");
}

TEST_F(Replies, BalancesFollowTheUserRecordOnlyWhereThereIsOne) {
    // Two replies per type must change nothing: one that has no user record, and one that has a
    // record but came with code 400.
    for (const RequestType type : {FinishedOffers, PayoutRequest, RewardedPush, EarnGoldEnd, SafeActivation}) {
        Receive(type, R"({"transactions":[],"error":801})");
        Receive(type, R"({"transactions":[],"user":{"coins":1,"gold":1}})", 400);
        EXPECT_EQ(Balances(), (sandbox::Balances{40, 25})) << NameOf(type);
    }
    // The coins of a list with transactions hold them already, and they wait on the reward screen. Gold stays.
    Receive(FinishedOffers,
            R"({"transactions":[{"transactionId":"q","amount":5,"type":"quiz"}],"user":{"coins":30,"gold":1}})");
    // 30 coins less the 5 that wait on the reward screen make 25. The gold of 1 in the record is
    // not taken, because the list has a transaction.
    EXPECT_EQ(Balances(), (sandbox::Balances{25, 25}));
    Receive(FinishedOffers, R"({"transactions":[],"user":{"coins":7}})");
    // The 5 coins are still waiting, so 7 becomes 2. With an empty list the gold is taken too, and
    // a record without gold counts as 0.
    EXPECT_EQ(Balances(), (sandbox::Balances{2, 0}));
}

// A reply whose request had another beside it may hold what that one booked, or lack it. It sets no balance, miner,
// run or safe value, and what it brings for the reward screen waits there as always. The standing is asked for once
// the other has come back too, and only then, in the tutorial as well.
TEST_F(Replies, AnOverlappedReplyLeavesTheBalancesToTheStandingAskedForOnceAllHaveCome) {
    struct Overlapped {
        RequestType type;
        const char* data;
        // Coins that must wait on the reward screen after the reply. A negative transaction, such
        // as b with -5, leaves none there.
        int pending;
    };
    const Overlapped cases[] = {
        {FinishedOffers, R"({"transactions":[{"transactionId":"a","amount":5,"type":"quiz"}],"user":{"coins":45}})", 5},
        {FinishedOffers, R"({"transactions":[{"transactionId":"b","amount":-5,"type":"custom"}],"user":{"coins":35}})",
         0},
        {FinishedOffers, R"({"transactions":[],"user":{"coins":1,"gold":1}})", 0},
        {RedeemRaffleTickets, R"({"coins":46,"gold":1,"ticket":7,"received":{"coins":6}})", 6},
        {CurrencySync, R"({"coins":1,"gold":1,"current_miner":9,"current_working_miner":2,"safe":true})", 0},
    };
    auto& intake = *OfferwallController::Instance;
    const int miners = Miner::GetMinerCount();
    const auto standings = [&] { return backEnd.Requests("currency/standing").size(); };
    for (const bool inTutorial : {false, true}) {
        if (inTutorial) TutorialController::Instance->SetCurrentTutorialStep(5);
        // The first pass takes all five cases; the one in the tutorial takes just the last,
        // CurrencySync. Spans give both branches of the choice the same type.
        for (const auto& [type, data, pending] : inTutorial ? std::span(cases).last(1) : std::span(cases)) {
            // Requests of the round before must go first. Otherwise the wait below would end at
            // once on an old offer/list, and the count of standings would not start from zero.
            backEnd.ClearRequests();
            // This held reply is the other request: it keeps one on its way while the reply under
            // test is handled.
            backEnd.HoldReply("offer/list");
            Server::Instance->GetFinishedOffers();
            WaitUntil([&] { return !backEnd.Requests("offer/list").empty(); });
            ReceiveBesideAnother(type, data);
            EXPECT_EQ(Balances(), (sandbox::Balances{40, 25})) << data;
            EXPECT_EQ(intake.GetRewardedCoins(), pending) << data;
            EXPECT_EQ(Miner::GetMinerCount(), miners);
            EXPECT_EQ(Miner::GetWorkingMiners(), 0);
            EXPECT_FALSE(PayoutController::Instance->IsSafeActive());
            EXPECT_EQ(Tickets::GetTickets(), 0) << data;
            // Gives a standing that is asked for too early the time to show up before the count is
            // checked.
            Wait(1);
            EXPECT_EQ(standings(), 0u) << data;

            // Lets the held reply through. Now that nothing is on its way any more, exactly one
            // standing must be asked for.
            backEnd.ClearFaults();
            WaitForReplies();
            EXPECT_EQ(standings(), 1u) << data;
            // Pays out the waiting coins before the balances are reset, so that the next case
            // starts with an empty reward screen and again with 40 and 25.
            intake.GiveUserRewardedCoins();
            BalanceLedger::SetCoinsFromServer(40, Server::NumberRequest());
            BalanceLedger::SetGoldFromServer(25, Server::NumberRequest());
        }
    }
}

TEST_F(Replies, ABalanceThatIsNoNumberChangesNothing) {
    for (const RequestType type : {FinishedOffers, EarnGoldEnd, CurrencySync, RedeemRaffleTickets}) {
        // The values stand both at the top and in the user record, since the types read them from
        // different places. The parser turns such values into 0, and that 0 must not be booked as
        // a balance.
        Receive(type, R"({"transactions":[],"coins":"40","gold":null,"user":{"coins":[],"gold":"25"}})");
        EXPECT_EQ(Balances(), (sandbox::Balances{40, 25})) << NameOf(type);
    }
}

TEST_F(Replies, ARunStartsOnlyWhenTheBackEndAgrees) {
    // The agreeing reply comes last because it takes up the mine and spends coins. A success of 2
    // is not true, and so does not count as agreement.
    const std::pair<const char*, int> cases[] = {
        {R"({"success":false})", 0}, {R"({"success":2})", 0}, {"{}", 0}, {R"({"success":true})", 1}};
    std::string mine;
    for (const auto& target : game->Targets()) {
        const Json look = game->Look();
        for (const Json& slot : look["mines"].Items()) {
            const bool fits = slot.String("state") == "available" && !slot.Flag("gamble");
            // Looks for a mine that can be tapped, is free and is no gamble. If several fit, the
            // last one found is used.
            if (fits && target.name == fmt::format("Mine:{}", slot.Int("id"))) mine = target.name;
        }
    }
    for (const auto& [data, working] : cases) {
        backEnd.AnswerWith("actions", 200, fmt::format(R"({{"data":{}}})", data));
        Tap(mine);
        WaitForReplies();
        Wait(0.3);
        EXPECT_EQ(Miner::GetWorkingMiners(), working) << data;
        // A run costs 10 coins, so the last case leaves 30. A refused start must leave all 40.
        EXPECT_EQ(Coins::GetCoins(), 40 - 10 * working) << data;
        // The spinner has to go after a refusal as well as after a start.
        EXPECT_FALSE(game->Look().Flag("spinner"));
    }
}

TEST_F(Replies, AnAccountSwitchNeedsACredentialThatCanBeSentAndKeepsItOutOfTheLog) {
    // Each row breaks one condition: user or auth is missing, auth is empty, the id is text,
    // user_changed is true and not the number 1, or the credential holds a line break or a NUL or
    // is a megabyte long. An HTTP header value can carry neither line breaks nor NULs.
    const std::string unusable[] = {
        R"({"user_changed":1,"auth":"s3cret"})",
        R"({"user_changed":1,"user":{"id":9}})",
        R"({"user_changed":1,"auth":"","user":{"id":9}})",
        R"({"user_changed":1,"auth":"s3cret","user":{"id":"9"}})",
        R"({"user_changed":true,"auth":"s3cret","user":{"id":9}})",
        R"({"user_changed":1,"auth":"s3\r\ncret","user":{"id":9}})",
        R"({"user_changed":1,"auth":"s3\u0000cret","user":{"id":9}})",
        R"({"user_changed":1,"auth":")" + std::string(1 << 20, 'a') + R"(","user":{"id":9}})",
    };
    const std::string held = Server::HeldCredential();
    for (const std::string& data : unusable) {
        Receive(GoogleLogin, data);
        // Compared as a truth, so that a failure does not print a megabyte.
        EXPECT_TRUE(Server::HeldCredential() == held) << data.substr(0, 80);
    }
    // Ids must be positive and fit an int. 2147483648 is one too many, and 2^40 would turn into 0
    // if cut to 32 bits. The login below shows that 2147483647 itself is still accepted.
    for (const char* id : {"0", "-5", "2147483648", "1099511627776"}) {
        Receive(GoogleLogin, fmt::format(R"({{"user_changed":1,"auth":"s3cret","user":{{"id":{}}}}})", id));
        EXPECT_EQ(Server::HeldCredential(), held) << id;
    }
    Receive(GoogleLogin, R"({"user_changed":1,"auth":"s3cret","user":{"id":2147483647,"name":"Al"}})");
    EXPECT_EQ(Store::GetJson("state").String("user_id_from_server"), "2147483647");
    EXPECT_EQ(Store::GetJson("state").String("password"), "s3cret");
    EXPECT_EQ(Server::UserName(), "Al");
    // Proves that the reply reached the log at all; without this, the next check would also pass
    // on an empty log.
    EXPECT_TRUE(Logged("user_changed"));
    EXPECT_FALSE(Logged("s3cret") || Logged("t0ken"));
}

TEST_F(Replies, ASwitchLeavesTheDeviceRegisteredAndTheAccountItHoldsIsNone) {
    int finishes = 0;
    const Subscription onFinished = AppStartController::OnAppStartFinished.Subscribe([&] { ++finishes; });
    // The refusal sets the account aside under RefusedAccount. The ASSERT makes sure it is there,
    // or its absence after the login would prove nothing.
    Receive(GambleEnd, "{}", 403);
    ASSERT_TRUE(Store::HasKey("RefusedAccount"));

    Receive(GoogleLogin, R"({"user_changed":1,"auth":"s3cret","user":{"id":9}})");
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    // The credential is put together from the id and the auth of the reply, here 9 and s3cret.
    EXPECT_EQ(Server::HeldCredential(), "auth-9-s3cret");
    EXPECT_FALSE(Store::HasKey("RefusedAccount")) << "replaced";
    EXPECT_EQ(finishes, 1);

    // A renewed credential is taken, but nothing starts again.
    Receive(GoogleLogin, R"({"user_changed":1,"auth":"n3w","user":{"id":9}})");
    EXPECT_EQ(Server::HeldCredential(), "auth-9-n3w");
    // The id is still 9, so this is no change of account and the count stays at 1.
    EXPECT_EQ(finishes, 1);
}

TEST_F(Replies, ARefusalSpeaksOnlyOfTheCredentialItsRequestCarried) {
    const std::string held = Server::HeldCredential();
    // A late refusal of another credential, or of a request that had none, must not sign out the
    // account held now.
    for (const char* sent : {"", "auth-1-0ld"}) {
        Receive(CurrencySync, "{}", 403, sent);
        EXPECT_EQ(Server::HeldCredential(), held) << sent;
        EXPECT_FALSE(Store::HasKey("RefusedAccount")) << sent;
    }
    // Without a credential given, Receive uses the one held, so this refusal does apply. The held
    // credential is emptied, but the password stays available under RefusedAccount.
    Receive(CurrencySync, "{}", 403);
    EXPECT_EQ(Server::HeldCredential(), "");
    EXPECT_EQ(Store::GetJson("RefusedAccount").String("password"), GameState::Instance->Password());
}

TEST_F(Replies, TheStandingRestoresEverythingButNeverTakesMinersAway) {
    // The number of working miners is capped at the 3 miners there are, however large the figure
    // in the reply.
    Receive(CurrencySync, R"({"coins":5,"gold":2,"current_miner":3,"current_working_miner":2147483647,"ticket":4,
                              "collected_lottery_gold":6,"safe":true,"safe_activations":1})");
    EXPECT_EQ(Balances(), (sandbox::Balances{5, 2}));
    EXPECT_EQ(Miner::GetWorkingMiners(), 3);
    EXPECT_EQ(Store::GetInt("CollectedGoldCount"), 6);
    EXPECT_TRUE(PayoutController::Instance->IsSafeActive());

    // The lowest int for both figures lowers neither count. A safe of 1 is not true, so the safe
    // closes, while the usages stay at 1 because the reply doesn't mention them.
    Receive(CurrencySync, R"({"current_miner":-2147483648,"current_working_miner":-2147483648,"safe":1})");
    EXPECT_EQ(Miner::GetMinerCount(), 3);
    EXPECT_EQ(Miner::GetWorkingMiners(), 3);
    EXPECT_EQ(PayoutController::Instance->GoldSafeUsages(), 1);
    EXPECT_FALSE(PayoutController::Instance->IsSafeActive());
}

TEST_F(Replies, EverySpinReplyBecomesAResult) {
    SpinRequestResult result;
    // Keeps the latest result the event brings. The subscription has to stay in scope for as long
    // as replies are expected.
    const Subscription heard = DailyRewardController::OnSpinResultReceived.Subscribe([&](auto got) { result = got; });

    Receive(RequestSpinReward, R"({"success":true,"reward":{"currency":"gold","value":5}})");
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Reward.value().ToRewardString(), "RewardType: Gold RewardValue: 5");
    for (const char* data : {R"({"success":true})", R"({"success":true,"reward":7})"}) {
        // Cleared before each reply, so that the result of the one before cannot pass for this
        // one.
        result = {};
        Receive(RequestSpinReward, data);
        // A success without a usable reward may leave the reward empty or hold a default one; both
        // read as 0 coins here.
        EXPECT_EQ(result.Reward.value_or(Reward()).ToRewardString(), "RewardType: Coins RewardValue: 0") << data;
    }

    Receive(RequestSpinReward, R"({"success":false,"error":902,"last_spin":1799220001})");
    // The error number of the body picks the code, and last_spin arrives as the time of the
    // result.
    EXPECT_EQ(result.StatusCodeType, ServerStatusCode::DailySpinUsed);
    EXPECT_EQ(ToUnixSeconds(result.DateTime), 1799220001);

    // The HTTP code outweighs the body: with a 500, the success in the data does not count.
    Receive(RequestSpinReward, R"({"success":true})", 500);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.StatusCodeType, ServerStatusCode::Unknown);
}

TEST_F(Replies, EverySafeReplyTakesTheGoldOfItsUserRecord) {
    // The gold differs in each row, so a reply that was not applied shows up as the figure of the
    // row before. None of the three may count as a use of the safe, which the last check confirms.
    for (const char* data : {R"({"error":-1,"user":{"gold":3}})", R"({"error":-1,"reward":[],"user":{"gold":4}})",
                             R"({"error":904,"user":{"gold":5}})"}) {
        Receive(SafeActivation, data);
        EXPECT_EQ(Gold::GetGold(), Json::Parse(data)["user"].Int("gold")) << data;
    }
    EXPECT_EQ(PayoutController::Instance->GoldSafeUsages(), 0);
}

TEST_F(Replies, OnlyTheSafeAndTheRaffleShowTheirFailure) {
    // Goes through the enum itself, so a type added later is tested without a change here.
    for (const RequestType type : EnumValues<RequestType>()) {
        // Closes the message a type before may have left open, which would otherwise be taken for
        // this one's.
        UI::UIController::Instance->OpenScreen(GameScreen::MainScreen);
        Receive(type, "null", 0);
        // Relies on the order in which RequestType lists its values: a type placed between these
        // two is expected to show its failure too.
        const bool shown = type >= SafeActivation && type <= RedeemRaffleTickets;
        EXPECT_EQ(Screen(), shown ? GameScreen::UiOverlayMessage : GameScreen::MainScreen) << NameOf(type);
    }
}

TEST_F(Replies, TasksAndTheUserConfigurationTakeEffect) {
    // A figure below the 25 held changes nothing; the higher 40 that follows is taken.
    Receive(UserConfig, R"({"gold":10})");
    EXPECT_EQ(Gold::GetGold(), 25);
    Receive(UserConfig, R"({"gold":40})");
    EXPECT_EQ(Gold::GetGold(), 40);
    // Gold that waits to be shown is in the back end's figure already.
    {
        // Reports 5 gold as still on its way, so a figure of 60 becomes 55. The block ends the
        // subscription, so that the 5 are not counted later on.
        const Subscription shown = BalanceLedger::Register([] { return BalanceLedger::OnTheirWay{.gold = 5}; });
        Receive(UserConfig, R"({"gold":60})");
        EXPECT_EQ(Gold::GetGold(), 55);
    }

    // A reply without a value does not mark the reward as received; the one with -1 does.
    Receive(AppRated, "{}");
    EXPECT_FALSE(GameState::Instance->RateAppRewardReceived);
    Receive(AppRated, R"({"value":-1})");
    EXPECT_TRUE(GameState::Instance->RateAppRewardReceived);

    // Earlier requests are dropped so that the list asked for below can be counted. Of the two
    // notifications, exactly one may ask for it.
    backEnd.ClearRequests();
    Receive(Notification, R"({"value":-1})");
    Receive(Notification, R"({"value":20})");
    WaitForReplies();
    EXPECT_THAT(backEnd.Requests("offer/list"), SizeIs(1));
}

}
