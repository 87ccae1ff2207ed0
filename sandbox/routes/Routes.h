#pragma once

#include "sandbox/Router.h"

namespace sandbox {

// One file of routes for each feature. Backend's constructor calls them all.
void AddSiteRoutes(Router& router);
void AddUserRoutes(Router& router);
void AddMiningRoutes(Router& router);
void AddLedgerRoutes(Router& router);
void AddPayoutRoutes(Router& router);
void AddWheelRoutes(Router& router);
void AddSeasonRoutes(Router& router);
void AddInviteRoutes(Router& router);
void AddTaskRoutes(Router& router);
void AddCompletionRoutes(Router& router);
void AddFeedRoutes(Router& router);

// What the features need of each other.

// The "wheeloffortune" member of the user record.
Json SpinRecord(const Player& player);
// Starts the wait for the next free spin.
void UseFreeSpin(const Call& call, Player& player);
// Adds gold that the player has won, and counts it toward raffle tickets.
void GrantGold(const Call& call, Player& player, int gold);
// The ticket members of the currency standing, for the running season.
Json TicketStanding(const Call& call, const Player& player);
// The player that a network names; refuses an unknown one.
Player NamedPlayer(const Call& call, const std::string& id);
// Adds the coins that the device has paid itself for a task lock by now.
void SettleLocalPayouts(const Call& call, Player& player);

}
