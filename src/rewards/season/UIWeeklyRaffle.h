/*
 * Holds what a paged raffle screen needs: the scene nodes of its pages, the actions that its
 * buttons and fields call, and the little state kept between them. The current page decides
 * whether ticks, flipped cards and the back button have an effect on the ticket or status page,
 * and the typed address is carried from validation to joining.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "rewards/season/SeasonScreen.h"

namespace Tallowfen {
struct RaffleTicket;
}

namespace Tallowfen::UI {

// The full layout of the season screen, one page at a time. Opened tickets are reported when their page is left.
class UIWeeklyRaffle : public SeasonScreen {
public:
    // SetPage uses the value as an index into page1 to page6, so a new page needs the same place
    // in both.
    NESTED_ENUM(Page, Page1_Join, Page2_Status, Page3_InviteFriends, Page4_Tickets, Page5_Cooldown, Page6_Winner);
    // The height that each ticket adds to the scrolled content. It has to fit the row template, or
    // the list ends too early or leaves a gap.
    static constexpr float TicketRowHeight = 195;

    Node *page1{}, *page2{}, *page3{}, *page4{}, *page5{}, *page6{};
    Node *buttonBack{}, *imageCoinsBottomOverlapping{}, *imageCoinsBottomBackground{};

    Button* buttonJoinRaffle = nullptr;
    Toggle* toggleAgreeToCop = nullptr;
    InputField* inputFieldEmail = nullptr;
    Node* buttonJoinGlow = nullptr;
    CanvasGroup* buttonJoinCanvasGroup = nullptr;
    Text* infoPageOne = nullptr;

    Text *textGoldCount{}, *textTicketCout{}, *textButtonOpenTickets{};
    Button* buttonOpenTickets = nullptr;
    Image* imageOpenTicketsButton = nullptr;
    Sprite spriteButtonRed, spriteButtonGrey;
    Component* buttonOpenTicketsScaleTween = nullptr;

    // The rows go into the list node, while the scroll range comes from the height of the content
    // node; ClearTicketList resets both.
    Node *raffleTicketList{}, *scrollListContent{}, *winnerOverlay{};
    Template raffleTicketTemplate;
    Text* textGoldenTicketCount = nullptr;

    void ActionJoinChallenge();
    void ActionShowTickets();
    void ActionOpenFriendInvitePage() { SetPage(Page::Page3_InviteFriends); }
    void ActionBack();
    void OnEmailEndEdit(const std::string& text) { ValidateMail(text); }
    void ValidateMail(const std::string& text);
    void OnValueChangedAgreeToCopToggle() { CheckJoinRaffleButton(); }
    // For trying out the cards without a back end.
    void FillTicketListWithRandomTickets();

private:
    void OnEnable() override;
    void Init();
    void SetPage(Page page);
    void ResetJoinPage();
    void FillTicketList();
    void ClearTicketList(std::size_t rowsToCome);
    void CreateTicketEntry(std::shared_ptr<RaffleTicket> ticket, int index);
    void CheckBackButtonHierarchy();
    void CheckJoinRaffleButton();
    void SetButtonJoinReady(bool ready);
    void UpdateCounter();
    void UpdateTimer();
    void SetOpenTicketsButton(bool open, const std::string& label);
    void UpdateRaffleTicketCounter();
    void HandleOnTicketsToOpenReceived() { SetPage(Page::Page4_Tickets); }
    void HandleOnRaffleTicketFlipped(const RaffleTicket& ticket);
    void HandleOnTicketsChanged(int /*tickets*/, int /*delta*/, bool /*increase*/) { UpdateCounter(); }
    void SetWinnerOverlay(bool active);

    Page currentPage = Page::Page1_Join;
    // The last text entered, valid or not; the state of the join button is what holds back an
    // invalid one.
    std::string eMail;
};

}
