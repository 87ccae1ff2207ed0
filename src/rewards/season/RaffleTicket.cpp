/*
 * Turns a ticket from JSON into a reward and the ticket type that goes with it.
 */
#include "rewards/season/RaffleTicket.h"

namespace Tallowfen {

RaffleTicket RaffleTicket::Parse(const Json& json) {
    // A ticket that names no currency counts as coins, while an unknown currency becomes
    // RewardType::None and so a Blank ticket.
    const std::string currency = json.String("currency", "coins");
    const RewardType type = currency == "coins"           ? RewardType::Coins
                            : currency == "gold"          ? RewardType::Gold
                            : currency == "golden_ticket" ? RewardType::GoldenTicket
                                                          : RewardType::None;
    const Tallowfen::Reward reward(type, json.Int("value"));
    return {GetTicketType(reward), 0, json.Flag("isOpened"), reward};
}

RaffleTicket::Type RaffleTicket::GetTicketType(const Tallowfen::Reward& reward) {
    switch (reward.RewardType()) {
        // A coin reward of any value but 5 is typed Coin1.
        case RewardType::Coins: return reward.RewardValue() == 5 ? Type::Coin5 : Type::Coin1;
        case RewardType::GoldenTicket: return Type::GoldenTicket;
        default: return Type::Blank;
    }
}

}
