/*
 * Keeps the ticket count in the store and raises each accepted change after writing it, so
 * listeners that read the count find the new value.
 */
#include "rewards/season/Tickets.h"

#include "engine/base/Math.h"
#include "engine/data/Store.h"

namespace Tallowfen {

int Tickets::GetTickets() {
    return Store::GetInt("Tickets");
}

void Tickets::AddTicket(int amount) {
    if (amount < 0) return;
    Store::SetInt("Tickets", SaturatingAdd(GetTickets(), amount));
    OnTicketsChanged.Raise(GetTickets(), amount, true);
}

void Tickets::SetTicketsFromServer(int amount) {
    Store::SetInt("Tickets", amount);
    // The delta carries the whole new total, so it is no gain.
    OnTicketsChanged.Raise(amount, amount, false);
}

}
