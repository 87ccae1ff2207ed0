/*
 * Runs the season screen as a set of pages, from joining to the winner. Init picks the first page
 * from the state of the season, and later changes go through SetPage, which shows one page and
 * refreshes what it holds. Asking for tickets only sends a request; their page appears when the
 * event for the received tickets comes in. Going back from it sends the opened tickets, and the
 * counts are redrawn when the number of tickets changes.
 */
#include "rewards/season/UIWeeklyRaffle.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rewards/season/RaffleTicket.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "rewards/season/UIRaffleTicket.h"

using Season = Corvask::SeasonChallengeController;

namespace Tallowfen::UI {

void UIWeeklyRaffle::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &UIWeeklyRaffle::UpdateTimer);
    ListenWhileEnabled(Season::OnTicketsToOpenReceived, &UIWeeklyRaffle::HandleOnTicketsToOpenReceived);
    ListenWhileEnabled(UIRaffleTicket::OnRaffleTicketFlipped, &UIWeeklyRaffle::HandleOnRaffleTicketFlipped);
    // The reply to the opened tickets comes after the status page is back.
    ListenWhileEnabled(Tickets::OnTicketsChanged, &UIWeeklyRaffle::HandleOnTicketsChanged);
    Init();
}

void UIWeeklyRaffle::Init() {
    // An error message may have replaced the screen while the overlay was up.
    SetWinnerOverlay(false);

    // The cool-down is tested first, so that it wins for a participant even if the season still
    // counts as active. A player who never joined gets no cool-down page, and without an active
    // season the screen closes.
    if (Season::SeasonChallengeParticipation() && Season::InSeasonChallengeCooldownPeriode())
        SetPage(Season::NewWinnerAvailable() ? Page::Page6_Winner : Page::Page5_Cooldown);
    else if (Season::IsSeasonChallengeActive())
        SetPage(Season::SeasonChallengeParticipation() ? Page::Page2_Status : Page::Page1_Join);
    else
        return ActionClose();

    UpdateShareButtonsAndDescription();
    UpdateCounter();
}

void UIWeeklyRaffle::SetPage(Page page) {
    currentPage = page;
    const std::array pages{page1, page2, page3, page4, page5, page6};
    // The enum value is the index into the array, so both must keep the same order: Page4_Tickets,
    // as 3, picks page4.
    for (Node* each : pages) each->SetActive(each == pages[static_cast<int>(page)]);
    imageCoinsBottomOverlapping->SetActive(page == Page::Page4_Tickets);
    imageCoinsBottomBackground->SetActive(page != Page::Page4_Tickets);

    if (page == Page::Page1_Join) ResetJoinPage();
    if (page == Page::Page2_Status) UpdateCounter();
    if (page == Page::Page4_Tickets) FillTicketList();
    UpdateTimer();
    CheckBackButtonHierarchy();
}

void UIWeeklyRaffle::ResetJoinPage() {
    toggleAgreeToCop->SetIsOn(false);
    // Cleared along with the field; an old address left here could unlock the button while the
    // field is empty.
    eMail.clear();
    inputFieldEmail->SetText({});
    inputFieldEmail->GetNode().SetActive(Helpers::IsIosDevice());
    infoPageOne->SetText(Helpers::GetLocalizedString("SeasonChallenge.General.Notice", true));
    SetButtonJoinReady(false);
}

void UIWeeklyRaffle::ValidateMail(const std::string& text) {
    eMail = text;
    CheckJoinRaffleButton();
}

void UIWeeklyRaffle::CheckJoinRaffleButton() {
    // The mail field is hidden on devices other than iOS, so asking for a valid address there
    // would keep the button locked for good.
    SetButtonJoinReady(toggleAgreeToCop->IsOn() && (!Helpers::IsIosDevice() || Helpers::ValidateMail(eMail)));
}

void UIWeeklyRaffle::SetButtonJoinReady(bool ready) {
    buttonJoinRaffle->interactable = ready;
    buttonJoinCanvasGroup->alpha = ready ? 1 : 0.75f;
    buttonJoinGlow->SetActive(ready);
}

void UIWeeklyRaffle::ActionJoinChallenge() {
    Season::JoinSeasionChallenge(eMail);
    SetPage(Page::Page2_Status);
}

void UIWeeklyRaffle::UpdateCounter() {
    // The product saturates, so a huge cap cannot overflow into a wrong limit. If the cap is 10
    // and a ticket costs 5 gold, 63 collected gold shows as 50; a negative count shows as 0.
    const int mostGold = SaturatingMultiply(Balancing::Instance->SeasonChallengeMaxTicketCap, Season::GoldPerTicket);
    textGoldCount->SetText(std::to_string(std::max(0, std::min(Season::CollectedGoldCount(), mostGold))));
    textTicketCout->SetText(std::to_string(Tickets::GetTickets()));
}

void UIWeeklyRaffle::UpdateTimer() {
    if (currentPage != Page::Page2_Status) return;
    const TimeSpan left = Season::GetTimeLeftTillDrawingLots();
    // The label of the locked button doubles as the countdown; once no time is left, the button
    // opens and names its action.
    if (left > 0s)
        SetOpenTicketsButton(false, Helpers::GetTimerString(left, false));
    else
        SetOpenTicketsButton(true, Localization::Get("SeasonChallenge.Page3.Button.Tickets"));
}

void UIWeeklyRaffle::SetOpenTicketsButton(bool open, const std::string& label) {
    buttonOpenTickets->interactable = open;
    imageOpenTicketsButton->sprite = open ? spriteButtonRed : spriteButtonGrey;
    textButtonOpenTickets->SetText(label);
    buttonOpenTicketsScaleTween->SetEnabled(open);
}

void UIWeeklyRaffle::ActionShowTickets() {
    // The button opens on the countdown alone, so the drawing period itself is checked here. The
    // page does not change yet: HandleOnTicketsToOpenReceived does that.
    if (Season::IsSeasonChallengeDrawingLotsActive())
        ServerCommunicationController::Instance->GetRaffleTickets();
    else
        DebugController::LogWarning("Unable to show Tickets, raffle drawing lots not active!");
}

void UIWeeklyRaffle::FillTicketList() {
    const auto& tickets = Season::GetRaffleTicketList();
    ClearTicketList(tickets.size());
    for (const auto& ticket : tickets) CreateTicketEntry(ticket, ticket->Index);
    UpdateRaffleTicketCounter();
}

void UIWeeklyRaffle::FillTicketListWithRandomTickets() {
    constexpr int count = 30;
    ClearTicketList(count);
    for (int index = 0; index < count; ++index) {
        const auto type = Helpers::RandomEnumValue<RaffleTicket::Type>();
        // These tickets are handed to their rows alone and not to the season, and the golden
        // ticket counter is left as it is.
        CreateTicketEntry(std::make_shared<RaffleTicket>(type, index, false, Reward()), index);
    }
}

void UIWeeklyRaffle::ClearTicketList(std::size_t rowsToCome) {
    Helpers::ClearSlot(*raffleTicketList);
    // The height is set for the coming rows before they are made: three tickets give 3 * 195 =
    // 585, and an empty list gives 0.
    scrollListContent->sizeDelta.y = TicketRowHeight * rowsToCome;
}

void UIWeeklyRaffle::CreateTicketEntry(std::shared_ptr<RaffleTicket> ticket, int index) {
    Node& row = raffleTicketList->Instantiate(raffleTicketTemplate, fmt::format("RaffleTicket_{}", index));
    // The index tells rows made from the same template apart, here by key and above by name.
    row.GetInChildren<Button>()->rowKey = std::to_string(index);
    row.GetInChildren<UIRaffleTicket>()->Init(std::move(ticket));
}

void UIWeeklyRaffle::HandleOnRaffleTicketFlipped(const RaffleTicket& ticket) {
    // A card goes on turning after its page has been left.
    if (currentPage == Page::Page4_Tickets && ticket.TicketType == RaffleTicket::Type::GoldenTicket)
        UpdateRaffleTicketCounter();
}

void UIWeeklyRaffle::UpdateRaffleTicketCounter() {
    constexpr int goldenTicketsToWin = 5;
    const int found = Season::GetNumberOfOpenedGoldenTickets();
    textGoldenTicketCount->SetText(fmt::format("{}/{}", found, goldenTicketsToWin));
    // This also runs when the list is filled, so a page opened with five golden tickets already
    // found raises the overlay again.
    if (found == goldenTicketsToWin) SetWinnerOverlay(true);
}

void UIWeeklyRaffle::SetWinnerOverlay(bool active) {
    winnerOverlay->SetActive(active);
    CheckBackButtonHierarchy();
}

// The back button stays within reach above the winner overlay.
void UIWeeklyRaffle::CheckBackButtonHierarchy() {
    if (currentPage != Page::Page4_Tickets) return;
    // With the overlay up, the button moves to the root of the screen; otherwise it returns to the
    // parent of the pages. Moving to the front comes second, because that order counts among the
    // children of the new parent.
    buttonBack->SetParent(winnerOverlay->IsActive() ? GetNode() : *page1->Parent());
    buttonBack->MoveToFront();
}

void UIWeeklyRaffle::ActionBack() {
    if (currentPage == Page::Page4_Tickets) {
        // Sent before the overlay is looked at, so the report goes out even when this press only
        // takes the overlay down and stays on the page.
        Season::SendOpenedTicketsToServer();
        if (winnerOverlay->IsActive()) return SetWinnerOverlay(false);
    }
    if (currentPage == Page::Page3_InviteFriends || currentPage == Page::Page4_Tickets)
        SetPage(Page::Page2_Status);
    else
        ActionClose();
}

}
