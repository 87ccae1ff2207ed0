/*
 * Follows an account through refusals by the back end: a single one, a repeated one, and one that
 * arrives late. Each test starts with known balances, drops the registration with a forced 403 and
 * then starts the game again. The number of the newest player tells whether the old account came
 * back or a new one was registered.
 */
#include "core/GameState.h"
#include "support/RewardsTest.h"

using namespace Tallowfen;
using Server = ServerCommunicationController;

namespace {

class AccountJourney : public RewardsTest {
protected:
    static std::string UserId() { return GameState::Instance->UserIdFromServer; }

    // As a proxy might answer, or a back end that has lost the account.
    void RefuseOnce() {
        backEnd.AnswerOnceWith("currency/standing", 403);
        Server::Instance->GetCurrencyStanding();
        WaitForReplies();
        ASSERT_FALSE(Server::IsRegisteredOnServer());
        // The id is gone for the rest of the run, so the tests keep the player's number
        // beforehand.
        ASSERT_EQ(UserId(), GameState::NoUserId);
    }
};

TEST_F(AccountJourney, OneRefusalCostsTheAccountForTheRunAlone) {
    StartWith({140, 3});
    const int player = backEnd.NewestPlayer();
    RefuseOnce();
    // Changed after the refusal, so 150 and 4 on the device must come from the back end and not
    // from the 140 and 3 saved earlier.
    backEnd.SetBalances(player, {150, 4});

    // The second start shows that the first one stored the recovered account for good.
    for (int start = 0; start < 2; ++start) {
        // A kill, so that only what the run committed by itself is there for the next start.
        KillAndRestart();
        WaitForReplies();
        EXPECT_EQ(backEnd.NewestPlayer(), player) << "nobody registered";
        EXPECT_TRUE(Server::IsRegisteredOnServer());
        EXPECT_EQ(UserId(), std::to_string(player));
        EXPECT_EQ(OnDevice(), (sandbox::Balances{150, 4}));
        EXPECT_EQ(Store::GetJson("AccountCopy").String("user_id_from_server"), std::to_string(player));
    }
}

TEST_F(AccountJourney, AnAccountThatIsRefusedAgainIsReplacedInTheSameStart) {
    StartWith({140, 3});
    const int player = backEnd.NewestPlayer();
    RefuseOnce();
    // With the password forgotten, the old credential is refused at the next start as well, this
    // time for real.
    backEnd.ForgetPasswords(player);

    Restart();
    WaitForReplies();
    ASSERT_EQ(backEnd.NewestPlayer(), player + 1) << "the old credential was tried, refused and replaced";
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(UserId(), std::to_string(player + 1));
    EXPECT_EQ(OnDevice(), AtBackEnd()) << "the new account's standing";
    // The set-aside account must be dropped, or a later start would try it again; the restart
    // below confirms that the new one stays.
    EXPECT_FALSE(Store::HasKey("RefusedAccount"));
    Restart();
    EXPECT_EQ(UserId(), std::to_string(player + 1));
    EXPECT_EQ(backEnd.NewestPlayer(), player + 1);
}

// Requests sent with the old credential may be answered after the new registration.
TEST_F(AccountJourney, ALateRefusalOfTheDroppedAccountLeavesTheNewOneAlone) {
    StartWith({140, 3});
    const int player = backEnd.NewestPlayer();
    RefuseOnce();
    backEnd.ForgetPasswords(player);
    // Keeps back the answer to a request made with the old credential, so that its 403 arrives
    // after the new registration.
    backEnd.HoldBack("lottery/status");

    game->Quit();
    Launch();
    // Both conditions are needed: the back end has created the player, and the game has taken in
    // the answer.
    WaitUntil([&] { return backEnd.NewestPlayer() == player + 1 && Server::IsRegisteredOnServer(); });
    backEnd.ClearFaults();
    WaitForReplies();
    // Shows that the late refusal really arrived; without it the checks below would prove nothing.
    ASSERT_TRUE(Logged("[403] [UpdateLottery]"));
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(UserId(), std::to_string(player + 1));
    EXPECT_FALSE(Store::HasKey("RefusedAccount"));
}

}
