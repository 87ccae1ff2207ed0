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
        ASSERT_EQ(UserId(), GameState::NoUserId);
    }
};

TEST_F(AccountJourney, OneRefusalCostsTheAccountForTheRunAlone) {
    StartWith({140, 3});
    const int player = backEnd.NewestPlayer();
    RefuseOnce();
    backEnd.SetBalances(player, {150, 4});

    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(backEnd.NewestPlayer(), player) << "nobody registered";
        EXPECT_TRUE(Server::IsRegisteredOnServer());
        EXPECT_EQ(UserId(), std::to_string(player));
        EXPECT_EQ(OnDevice(), (sandbox::Balances{150, 4}));
    }
}

TEST_F(AccountJourney, AnAccountThatIsRefusedAgainIsReplaced) {
    StartWith({140, 3});
    const int player = backEnd.NewestPlayer();
    RefuseOnce();
    backEnd.ForgetPasswords(player);

    Restart();
    EXPECT_EQ(backEnd.NewestPlayer(), player) << "the old credential was tried first";
    EXPECT_FALSE(Server::IsRegisteredOnServer()) << "and refused";

    Restart();
    EXPECT_EQ(backEnd.NewestPlayer(), player + 1);
    EXPECT_TRUE(Server::IsRegisteredOnServer());
    EXPECT_EQ(UserId(), std::to_string(player + 1));
    Restart();
    EXPECT_EQ(UserId(), std::to_string(player + 1));
}

}
