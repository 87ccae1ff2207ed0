#pragma once

#include "engine/Engine.h"
#include "mining/economy/Reward.h"

namespace Tallowfen {

// One ticket of the drawing.
struct RaffleTicket {
    NESTED_ENUM(Type, Blank, Coin1, Coin5, GoldenTicket);

    int Index = 0;
    bool IsOpened = false;
    // Opened on the device, and not yet confirmed by the back end.
    bool PendingOpen = false;
    Type TicketType = Type::Blank;
    Tallowfen::Reward Reward;

    RaffleTicket() = default;
    RaffleTicket(Type type, int index, bool isOpened, Tallowfen::Reward reward)
        : Index(index), IsOpened(isOpened), TicketType(type), Reward(std::move(reward)) {}

    // The caller sets the index.
    static RaffleTicket Parse(const Json& json);
    static Type GetTicketType(const Tallowfen::Reward& reward);
};

}
