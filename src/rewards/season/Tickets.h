#pragma once

#include "engine/base/Event.h"

namespace Tallowfen {

// The raffle tickets that the player has earned, opened or not. The count lives in the store alone.
class Tickets {
public:
    using OnTicketsChangedHandler = void(int tickets, int delta, bool increase);
    static inline Event<OnTicketsChangedHandler> OnTicketsChanged;

    static int GetTickets();
    // A negative amount is ignored.
    static void AddTicket(int amount);
    static void SetTicketsFromServer(int amount);
};

}
