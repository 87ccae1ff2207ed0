/*
 * Checks the sandbox server from outside, through real HTTP requests on its port. A test acts as
 * one player at a time, by the key it sends, and moves the clock by changing the time that goes
 * along with each request, so days pass without waiting. Balances and configuration are set, and
 * faults switched on, directly at the server object, while the replies and the balance held there
 * tell whether a rule was kept.
 */
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "sandbox/Data.h"
#include "support/TempFolder.h"

namespace sandbox {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr int64_t hour = 3600;
constexpr int64_t day = 24 * hour;
// Midnight GMT at the start of a Monday, as the date header in the last test confirms. Tests that
// add days rely on where this lies in the week.
constexpr int64_t monday = 1799020800;

// The folder is declared before the server, so the server is there for the constructor's SignUp
// and is destroyed before its folder.
class SandboxTest : public testing::Test {
protected:
    SandboxTest() { SignUp(); }

    // Moves the fixture on to a new player. A test that needs the former one again must keep the
    // old key first.
    void SignUp() {
        player = server->AddPlayer("top-secret");
        key = "auth-" + std::to_string(player) + "-top-secret";
    }

    // The result is empty when the connection breaks off, so tests of such faults check it before
    // they look at a status.
    httplib::Result Send(const std::string& verb, const std::string& path, const std::string& form = "") {
        httplib::Request request;
        request.method = verb;
        request.path = path;
        request.body = form;
        request.headers = {{"auth-key", key}, {"x-device-time", std::to_string(now)}};
        return httplib::Client("127.0.0.1", server->Port()).send(request);
    }

    // Only for requests that get a reply with "data" in it; without that, at() throws and the test
    // fails.
    json Data(const std::string& verb, const std::string& path, const std::string& form = "") {
        return json::parse(Send(verb, path, form)->body).at("data");
    }

    json Act(const std::string& action) { return Data("POST", "//actions", "action=" + action); }
    json Payout(const std::string& option) { return Data("POST", "/payouts/requests", "email=a%40b.de&" + option); }
    Balances Held() { return server->GetBalances(player); }

    TempFolder folder;
    // Optional, so that a test can stop the server and start another on the same folder.
    std::optional<Sandbox> server{std::in_place, folder.path};
    int player = 0;
    std::string key;
    int64_t now = monday;
};

TEST_F(SandboxTest, TurnsDownBadRequestsWithoutClaimingToBeGone) {
    // 300,000 lists inside each other, enough to exhaust the stack of a reader that calls itself
    // for each level.
    const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
    const std::tuple<const char*, const char*, std::string> malformed[] = {
        {"POST", "/users", "device_type=ios"},
        {"PUT", "/users/77", "name=thief"},
        {"POST", "//actions", "action=dance"},
        {"POST", "//actions", R"(action=gamble_end&rewards={"coins":5, "gold":1000})"},
        {"POST", "//actions", "action=gamble_end&rewards=[[["},
        {"POST", "//actions", R"(action=gamble_end&rewards={"a":)" + deep + R"(,"b":1,"c":2})"},
        {"POST", "/preofferwalls/tasks", "type=quiz&quiz_id=first"},
        {"POST", "/payouts/requests", "email=a%40b.de&type=PayPal&value=1e99"},
        {"POST", "/invites/1", "type=myself"},
        {"GET", "/no/such/thing", ""},
        {"OPTIONS", "/time", ""},
    };
    for (const auto& [verb, path, form] : malformed)
        EXPECT_EQ(Send(verb, path, form)->status, 400) << verb << path << form.substr(0, 80);
    // None of the refused requests may have changed the starting balance, not even the one that
    // asks for 1000 gold.
    EXPECT_EQ(Held(), (Balances{20, 0}));

    // The wrong keys lack a part, hold a wrong password, or join the right password to another
    // player's number.
    for (const char* wrong : {"", "auth-1-", "auth-1-guess", "auth-2-top-secret", "auth--9999-top-secret"}) {
        key = wrong;
        EXPECT_EQ(Send("GET", "//currency/standing")->status, 403) << wrong;
    }
}

TEST(SandboxData, NamesNoKeyTwice) {
    for (const std::string_view file : {settingsFile, configurationFile}) {
        std::set<std::string> keys;
        // A parsed object holds each key once and would hide a repetition, so the keys are caught
        // while the parser reads them.
        const json parsed = json::parse(file, [&](int depth, json::parse_event_t event, const json& key) {
            const bool isTopKey = depth == 1 && event == json::parse_event_t::key;
            EXPECT_TRUE(!isTopKey || keys.insert(key.get<std::string>()).second) << key;
            return true;
        });
        // Proves that the callback saw the top keys at all; otherwise the check inside it could
        // pass without having looked at one.
        EXPECT_EQ(keys.size(), parsed.size());
    }
}

TEST_F(SandboxTest, KeepsAccountsAcrossARestartAndNoPasswordInTheClear) {
    Act("earn_gold_start");
    server.reset();
    std::ifstream file(folder.path / "sandbox.db");
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    // Shows that the file's content can be searched as plain text, without which not finding the
    // password would mean nothing.
    EXPECT_NE(stored.find("miners"), std::string::npos);
    EXPECT_EQ(stored.find("top-secret"), std::string::npos);

    server.emplace(folder.path);
    // The new server knows the old key, and the miner that was started before the stop is still
    // working.
    EXPECT_EQ(Data("GET", "//currency/standing")["current_working_miner"], 1);
}

TEST_F(SandboxTest, GrantsGoldOnlyForRunsThatWerePaidFor) {
    // Here 0 means that the start was accepted, unlike in the replies to payouts, where 1 does.
    EXPECT_EQ(Act("earn_gold_start")["success"], 0);
    EXPECT_EQ(Act("earn_gold_start")["success"], 0);
    EXPECT_NE(Act("earn_gold_start")["success"], 0);
    for (int run = 0; run < 3; ++run) Act("earn_gold_end");
    // The 20 coins pay for two starts. The third end has no paid run behind it, so there are 2
    // gold and not 3.
    EXPECT_EQ(Held(), (Balances{0, 2}));
}

TEST_F(SandboxTest, HandsOutEachRewardOnce) {
    const std::string inviterKey = key;
    Data("POST", "/pushes/rewards", "push_id=7");
    Data("POST", "/pushes/rewards", "push_id=7");
    // From here on the requests come from a second player, who names player 1 as the inviter.
    SignUp();
    Data("POST", "/invites/1", "type=share_native");
    Data("POST", "/invites/1", "type=share_native");

    // Each reward was asked for twice and counts once: 20 coins from the start, 25 for the push
    // and 100 for the invitation make 145.
    key = inviterKey;
    // The balance holds the rewards from the moment they are earned, before the list hands them out.
    EXPECT_EQ(Data("GET", "//currency/standing")["coins"], 20 + 25 + 100);
    const json list = Data("GET", "/offer/list");
    EXPECT_EQ(list["transactions"].size(), 2u);
    EXPECT_EQ(list["user"]["coins"], 20 + 25 + 100);
    EXPECT_EQ(Data("GET", "/offer/list")["transactions"], json::array());
    EXPECT_EQ(Data("GET", "//currency/standing")["coins"], 20 + 25 + 100);
}

TEST_F(SandboxTest, ASecondDeviceSigningInGetsTheFirstOnesAccount) {
    // The first login ties the address to player 1, so nothing changes for this device.
    EXPECT_EQ(Data("POST", "//googles/logins", "player_email=a%40b.de")["user_changed"], 0);
    SignUp();
    const json switched = Data("POST", "//googles/logins", "player_email=a%40b.de");
    EXPECT_EQ(switched["user_changed"], 1);
    // The reply brings the password for the first account, and with it the second device carries
    // on as player 1.
    key = "auth-1-" + switched["auth"].get<std::string>();
    EXPECT_EQ(Data("POST", "//googles/logins", "player_email=a%40b.de")["user_changed"], 0);

    // A device that holds no account is switched too, since the address tells whose it is.
    key = "";
    const json handedOver = Data("POST", "//googles/logins", "player_email=a%40b.de");
    EXPECT_EQ(handedOver["user_changed"], 1);
    EXPECT_EQ(handedOver["user"]["id"], 1);
    // An address that belongs to no account cannot take the place of a valid key.
    EXPECT_EQ(Send("POST", "//googles/logins", "player_email=c%40d.de")->status, 403);
}

TEST_F(SandboxTest, GuardsPayoutsAndTheSafe) {
    EXPECT_EQ(Data("PUT", "//safe/gold", "dummy=dummy")["error"], 801);
    EXPECT_EQ(Payout("type=Amazon&value=5")["error"], 801);

    server->SetBalances(player, {0, 2950});
    // 2950 and the 50 that come free make 3000. A second purchase is refused with an error of its
    // own.
    EXPECT_EQ(Data("PUT", "//safe/gold", "dummy=dummy")["user"]["gold"], 3000) << "the reply holds the free gold";
    EXPECT_EQ(Data("PUT", "//safe/gold", "dummy=dummy")["error"], 821);
    EXPECT_EQ(Payout("type=Amazon&value=5")["success"], 0) << "kept in the safe";
    EXPECT_EQ(Payout("type=PayPal&value=11")["success"], 0) << "not on offer";
    EXPECT_EQ(Payout("type=PayPal&value=10")["success"], 1);
    EXPECT_EQ(Payout("type=PayPal&value=10")["success"], 0) << "still locked";
    now += 5 * day;
    EXPECT_EQ(Payout("type=PayPal&value=10")["success"], 1);
    // Two payouts went through and took 1000 gold each from the 3000; the refused ones took
    // nothing.
    EXPECT_EQ(Held().gold, 1000);
}

TEST_F(SandboxTest, SellsThreeSpinsASeries) {
    // With a single prize on the wheel, luck has no say and each spin adds exactly 1 gold.
    server->OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": "Gold", "rewardValue": 1}]})");
    server->SetBalances(player, {34, 0});
    for (int spin = 0; spin < 4; ++spin) {
        const json data = Data("GET", "/spin");
        EXPECT_EQ(data["success"], true);
        EXPECT_EQ(data["user"]["gold"], spin + 1) << "the reply holds the prize";
    }
    // The four spins cost 30 of the 34 coins together. The next one is refused because the series
    // is over, even before the 4 coins left come into question.
    EXPECT_EQ(Held(), (Balances{4, 4}));
    EXPECT_EQ(Data("GET", "/spin")["error"], 901);
    // After five minutes a new series can begin, and now the coins are what is lacking: 801 is
    // also the answer when the gold for the safe is missing.
    now += 300;
    EXPECT_EQ(Data("GET", "/spin")["error"], 801);
    server->OverrideConfiguration(R"({"WheelOfFortunePurchaseSpinTiers": []})");
    EXPECT_EQ(Data("GET", "/spin")["error"], 902);
}

TEST_F(SandboxTest, ATicketPaysOnceAndOnlyDuringTheDrawing) {
    server->OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": "Gold", "rewardValue": 500}]})");
    Data("POST", "//lotteries", "dummyData=-1");
    Data("GET", "/spin");
    std::string all = "opened=0";
    for (int ticket = 1; ticket < 30; ++ticket) all += "," + std::to_string(ticket);
    // Too early on Monday: the tickets can be opened only once the drawing has begun.
    EXPECT_EQ(Send("PUT", "//lottery", all)->status, 409);

    now += 5 * day;
    // Ticket 30 is one too many and spoils the whole request. The next one still pays for all the
    // others, so none of them was used up here.
    EXPECT_EQ(Send("PUT", "//lottery", all + ",30")->status, 400);
    EXPECT_EQ(Data("PUT", "//lottery", all)["received"]["coins"], 29);
    EXPECT_EQ(Data("PUT", "//lottery", all)["received"]["coins"], 0);

    // Six and a half days into the week, which is Sunday noon, the winner is known.
    now += day + 12 * hour;
    EXPECT_EQ(Data("GET", "//lottery/status")["winner"]["id"], player);
    // Set and not added to, to land exactly on the start of the next week, when the tickets are
    // gone.
    now = monday + 7 * day;
    EXPECT_EQ(Data("GET", "//currency/standing")["ticket"], 0);
}

TEST_F(SandboxTest, MisbehavesOnRequestAndStopsWithARequestUnanswered) {
    server->AnswerWith("time", 502, "oops");
    server->CutConnection("ip");
    EXPECT_EQ(Send("GET", "/time")->status, 502);
    // A cut connection gives an empty result, not a status.
    EXPECT_FALSE(Send("GET", "/ip"));
    server->ClearFaults();
    EXPECT_EQ(Send("GET", "/time")->get_header_value("date"), "Mon, 04 Jan 2027 00:00:00 GMT");

    server->StaySilent("spin");
    // Runs beside the test, because the request stays blocked for as long as the server is silent.
    auto answered = std::async([&] { return bool(Send("GET", "/spin?a=%20b")); });
    while (server->Requests("spin").empty()) std::this_thread::sleep_for(1ms);
    // The target is recorded as it was sent, with its escapes. The header is found although it was
    // sent in small letters.
    EXPECT_EQ(server->Requests("spin")[0].target, "/spin?a=%20b");
    EXPECT_EQ(server->Requests("spin")[0].Header("Auth-Key"), key);
    // Stopping must not wait for the silent request. The loop above made sure that it had arrived,
    // so the other thread no longer needs the server object.
    server.reset();
    EXPECT_FALSE(answered.get());
}

}
}
