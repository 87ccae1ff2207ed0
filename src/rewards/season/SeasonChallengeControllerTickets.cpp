// The tickets' side of SeasonChallengeController: earning them, and the drawing.

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/server/ServerCommunicationController.h"
#include "core/server/ServerResponseData.h"
#include "mining/economy/BalanceLedger.h"
#include "offers/FinishedOfferData.h"
#include "offers/OfferwallController.h"
#include "rewards/season/RaffleTicket.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using Tallowfen::UI::UIController;

namespace Corvask {

// A balance that a reply has set is no increase; the back end counts that gold itself.
void SeasonChallengeController::HandleOnGoldChanged(int, int delta, bool increase) {
    if (increase) ReportGoldCollected(delta);
}

// Gold that arrives while collecting is closed is dropped, not kept for later. From a count of 8,
// an amount of 5 gives 13 and one ticket, as 13 / 5 - 8 / 5 is 1.
void SeasonChallengeController::ReportGoldCollected(int amount) {
    if (amount <= 0 || !CanCollectGoldOrTicketsForRaffle()) return;

    const int before = CollectedGoldCount();
    SetCollectedGoldCount(SaturatingAdd(before, amount));
    // The count is read back so that tickets follow what was stored: at the top of the int range
    // the sum stops growing and earns nothing more.
    const int earned = TicketsEarned(before, CollectedGoldCount());
    if (earned == 0) return OnTicketProgressChanged.Raise(GetTicketProgress(), false);

    // With a cap of 100 and 99 tickets held, room is 1, so two earned tickets become one. Above
    // the cap room is negative, which AddTicket ignores.
    const int room = SaturatingSubtract(Balancing::Instance->SeasonChallengeMaxTicketCap, Tickets::GetTickets());
    Tickets::AddTicket(std::min(earned, room));
    // The full step goes out here, as GetTicketProgress would give 0 at a multiple, or just the
    // remainder past it.
    OnTicketProgressChanged.Raise(GoldPerTicket, true);
}

int SeasonChallengeController::TicketsEarned(int goldBefore, int goldAfter) {
    // From 3 to 11 this is 2 - 0, two tickets, for 5 and 10. A negative start counts as 0, since
    // -7 / 5 is -1 and would add a ticket.
    return goldAfter > goldBefore ? goldAfter / GoldPerTicket - std::max(goldBefore, 0) / GoldPerTicket : 0;
}

std::size_t SeasonChallengeController::MaxRaffleTickets() {
    const int cap = Balancing::Instance->SeasonChallengeMaxTicketCap;
    // The cap is raised to zero before the cast, since a negative int would become a huge size_t
    // and come out as the upper limit. A cap of 250 stays, 0 gives 100 and 5000 gives 1000.
    return std::clamp(static_cast<std::size_t>(std::max(cap, 0)), LeastRaffleTickets, MostRaffleTickets);
}

int SeasonChallengeController::GetTicketProgress() {
    return CollectedGoldCount() % GoldPerTicket;
}

void SeasonChallengeController::ReceiveRaffleTickets(const ServerResponseData& responseData) {
    UIController& ui = *UIController::Instance;
    ui.HideWaitingSpinner();
    const Json& data = responseData.JsonData;
    if (!data.Exists()) return;

    // A reply without data has returned above and leaves the old list. Past this point the list is
    // replaced, even when there is nothing to redeem.
    raffleTickets->clear();
    if (!data.Flag("redeem") || data["rewards"].Items().empty()) {
        DebugController::LogWarning("SeasonChallengeController | Server reported no Raffle-Tickets to redeem!");
        return ui.OpenOverlayMessage({"SeasonChallenge.NoTickets.Title", "SeasonChallenge.NoTickets.Desc", "Button.OK",
                                      ui.CurrentGameScreen(), UI::UIOverlayMessage::Type::Info});
    }

    const std::size_t mostTickets = MaxRaffleTickets();
    for (const Json& reward : data["rewards"].Items()) {
        if (raffleTickets->size() == mostTickets) break;
        auto ticket = std::make_shared<RaffleTicket>(RaffleTicket::Parse(reward));
        // The index is the ticket's place in this list: SetRaffleTicketOpened uses it as a
        // subscript, and SendOpenedTicketsToServer reports it.
        ticket->Index = static_cast<int>(raffleTickets->size());
        raffleTickets->push_back(std::move(ticket));
    }
    // Counted before the event, so that listeners find the stored count matching the new list.
    CountOpenedTickets();
    OnTicketsToOpenReceived.Raise();
}

void SeasonChallengeController::CountOpenedTickets() {
    SetOpenedTicketCount(Saturate(std::ranges::count(*raffleTickets, true, &RaffleTicket::IsOpened)));
}

int SeasonChallengeController::GetNumberOfOpenedGoldenTickets() {
    return Saturate(std::ranges::count_if(*raffleTickets, [](const auto& ticket) {
        return ticket->IsOpened && ticket->TicketType == RaffleTicket::Type::GoldenTicket;
    }));
}

void SeasonChallengeController::SetRaffleTicketOpened(int index) {
    // This only marks the ticket for the next send. An index outside the current list is ignored.
    if (index >= 0 && index < std::ssize(*raffleTickets)) (*raffleTickets)[index]->PendingOpen = true;
}

void SeasonChallengeController::SendOpenedTicketsToServer() {
    std::vector<std::string> indices;
    for (const auto& ticket : *raffleTickets)
        if (ticket->PendingOpen) indices.push_back(std::to_string(ticket->Index));
    if (indices.empty()) return;

    // Tickets 0, 2 and 5 go out as "0,2,5". Their marks stay set until a reply is handled, so a
    // further call before that sends them again.
    ServerCommunicationController::Instance->SendOpenedTickets(Join(indices, ","));
    CountOpenedTickets();
}

void SeasonChallengeController::RedeemTickedResponse(const ServerResponseData& responseData) {
    const Json& data = responseData.JsonData;
    const std::string prizeType = "WeeklyRaffle";
    OfferwallController& intake = *OfferwallController::Instance;

    // The prize goes to the reward screen. The coin balance holds it already, so it is left out of that until
    // collected.
    const int prize = data["received"].Int("coins");
    if (prize > 0)
        intake.ReceivedFinishedOffers(FinishedOfferData::ToTransactionList({FinishedOfferData(prizeType, prize, "")}));
    const std::uint64_t request = responseData.RequestNumber;
    // A balance that cannot be read or is negative leaves the present one alone, while zero is
    // accepted as a real balance.
    if (int coins = 0; ReadJson(data["coins"], coins) && coins >= 0) BalanceLedger::SetCoinsFromServer(coins, request);
    if (int gold = 0; ReadJson(data["gold"], gold) && gold >= 0) BalanceLedger::SetGoldFromServer(gold, request);
    // Tickets follow the order of the replies as the balances do.
    if (!responseData.Overlapped) {
        if (int tickets = 0; ReadJson(data["ticket"], tickets) && tickets >= 0) Tickets::SetTicketsFromServer(tickets);
        SetGoldenTicketsFromServer(data.Int("golden_ticket"));
    }
    SetPendingOpenTicketsDoneAfterServerReponse();
}

void SeasonChallengeController::SetPendingOpenTicketsDoneAfterServerReponse() {
    // The exchange reads and clears the mark in one step. A ticket without a mark keeps its state,
    // whether opened or not.
    for (const auto& ticket : *raffleTickets)
        if (std::exchange(ticket->PendingOpen, false)) ticket->IsOpened = true;
}

void SeasonChallengeController::SetGoldenTicketsFromServer(int goldenTickets) {
    DebugController::Log(fmt::format("Server reported: {}x Golden Ticket", goldenTickets));
    SetGoldenTickets(goldenTickets);
}

}
