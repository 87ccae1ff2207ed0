/*
 * Builds the raffle screen: six pages in one shared area, and a winner overlay above them, all
 * serving one UIWeeklyRaffle. The page builders fill hidden nodes and give the component pointers
 * to whatever it has to change, while input comes back through bound actions and listeners. Ticket
 * cards are not built here but handed over as a building function. Much of the order in which
 * things are added or moved decides what lies on top, so keep it when you add a part.
 */
#include "rewards/season/UIRaffleTicket.h"
#include "rewards/season/UIRaffleWinnerAnimation.h"
#include "rewards/season/UIRaffleWinnerNameLabel.h"
#include "rewards/season/UIWeeklyRaffle.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"
#include "ui/widgets/UIImageGradientAnim.h"
#include "ui/widgets/UIObjectIdleScaleTween.h"

namespace scene {
namespace {

using namespace kit;
using namespace Tallowfen::UI;

// Turns a bare row into one ticket. The height comes from UIWeeklyRaffle, so the cards and the
// component's own reckoning of the list share one number.
void BuildTicketCard(Node& row) {
    auto& card = row.Sized(300, UIWeeklyRaffle::TicketRowHeight).Add<UIRaffleTicket>();
    Tappable(row, BIND(card, UIRaffleTicket::ActionOpenTicket));
    // Each card gets all four faces, because its prize is not known while it is being built.
    card.spriteBlankTicket = Sprite::Load("ticket/blank");
    card.sprite1CoinTicket = Sprite::Load("ticket/coin1");
    card.sprite5CoinTicket = Sprite::Load("ticket/coin5");
    card.spriteGoldenTicket = Sprite::Load("ticket/golden");

    // Front and back share this parent, so turning it turns both. The sparkles and the number hang
    // on the row instead and stay put.
    card.facesTransform = &row.AddChild("Faces");
    card.imageTicketFront = &kit::Picture(*card.facesTransform, "ticket/front");
    // The open face lies upside down until the card has turned over.
    card.imageTicketBack = &kit::Picture(*card.facesTransform, "ticket/blank");
    // When the parent has made its own half turn about the same axis, the back stands at 180 + 180
    // = 360 degrees and reads upright. The prize text is its child and turns with it.
    Node& back = card.imageTicketBack->GetNode().Rotated(180, 0, 0);
    card.textPrize = &Label(back, "", OutlinedStyle(28), 220, 40);
    card.textPrize->GetNode().At(0, -48);

    // Shimmer comes first, because the lookup after it finds the animation on this node. The
    // animation and the sparkles then stay off until the card wants them.
    Shimmer(*card.imageTicketBack);
    card.glowGradientAnim = back.Get<UIImageGradientAnim>();
    card.glowGradientAnim->SetEnabled(false);
    card.sparkleFx = &Sparkles(row, 300, 170).GetNode();
    card.sparkleFx->SetActive(false);

    // The number is stamped on the card's corner, where the coin heaps in the screen's corners never reach.
    Node& medal = kit::Picture(row, "panel/medal", 54, 54).GetNode().At(-114, 56);
    card.textTicketIndex = &Label(medal, "", OutlinedStyle(24), 44, 36);
}

void BuildJoinPage(Node& page, UIWeeklyRaffle& raffle) {
    Node& sheet = Sheet(CentredColumn(page), "picture/tickets");
    raffle.textPage1Description = &Paragraph(sheet, "");

    raffle.inputFieldEmail = &TextField(sheet, "Email", "SeasonChallenge.Page1.Email");
    // The address is checked at each change and once more when editing ends, through two separate
    // handlers.
    raffle.Listen(raffle.inputFieldEmail->OnValueChanged, &UIWeeklyRaffle::ValidateMail);
    raffle.Listen(raffle.inputFieldEmail->OnEndEdit, &UIWeeklyRaffle::OnEmailEndEdit);
    raffle.toggleAgreeToCop = &Checkbox(sheet, "AgreeToCop", "SeasonChallenge.Page1.Agree");
    raffle.Listen(raffle.toggleAgreeToCop->OnValueChanged, &UIWeeklyRaffle::OnValueChangedAgreeToCopToggle);
    LinkButton(sheet, "SeasonChallenge.Page1.Conditions",
               BIND(raffle, UIWeeklyRaffle::ActionOpenConditionsOfParticipation));

    const auto join =
        GlowingButton(sheet, "SeasonChallenge.Page1.Button", BIND(raffle, UIWeeklyRaffle::ActionJoinChallenge));
    raffle.buttonJoinRaffle = &join.button.button;
    // The glow is a sibling of the button's root, not a child, so this group does not fade it.
    // That is why the raffle gets the glow separately.
    raffle.buttonJoinCanvasGroup = &join.button.root.Add<CanvasGroup>();
    raffle.buttonJoinGlow = &join.glow;
    raffle.infoPageOne = &Paragraph(sheet, "", BodyStyle(17, color::FadedInk));
}

void BuildStatusPage(Node& page, UIWeeklyRaffle& raffle) {
    Node& column = CentredColumn(page);
    Node& sheet = Sheet(column, "picture/tickets");
    Paragraph(sheet, "SeasonChallenge.Page2.Desc");
    // Both results are text pointers, so the order has to match AddSeasonStanding, gold before
    // tickets. A swap would still compile.
    std::tie(raffle.textGoldCount, raffle.textTicketCout) = AddSeasonStanding(sheet);
    Heading(sheet, "SeasonChallenge.Page2.Drawing");

    const auto open = TextButton(sheet, "", BIND(raffle, UIWeeklyRaffle::ActionShowTickets),
                                 {.tone = Tone::Wood, .icon = "ticket", .width = 310});
    open.button.dullsWhenOff = false;
    // Pulse has to run before the scale tween is looked up on the same root further down.
    Pulse(open.root);
    raffle.buttonOpenTickets = &open.button;
    raffle.textButtonOpenTickets = &open.label;
    raffle.imageOpenTicketsButton = &open.face;
    raffle.buttonOpenTicketsScaleTween = open.root.Get<UIObjectIdleScaleTween>();
    // The raffle gets both sprites ready-made, so that it can change the face of the button
    // without knowing the kit's tones.
    raffle.spriteButtonRed = ButtonSprite(Tone::Close);
    raffle.spriteButtonGrey = ButtonSprite(Tone::Off);

    TextButton(column, "SeasonChallenge.Page2.Invite", BIND(raffle, UIWeeklyRaffle::ActionOpenFriendInvitePage),
               {.tone = Tone::Plain, .icon = "friends", .width = 310});
}

void BuildInvitePage(Node& page, UIWeeklyRaffle& raffle) {
    Node& sheet = Sheet(CentredColumn(page), "picture/invite");
    Paragraph(sheet, "SeasonChallenge.Page3.Desc");
    // All three are plain node pointers, so only their order ties them to the right button:
    // messenger, WhatsApp, native, as the actions are passed.
    std::tie(raffle.buttonFacebookShare, raffle.buttonWhatsAppShare, raffle.buttonNativeShare) = AddShareButtons(
        sheet, BIND(raffle, UIWeeklyRaffle::ActionFacebookShare), BIND(raffle, UIWeeklyRaffle::ActionWhatsAppShare),
        BIND(raffle, UIWeeklyRaffle::ActionNativeShare));
}

void BuildTicketsPage(Node& page, UIWeeklyRaffle& raffle) {
    Node& hint = Row(page, 50, 24).AlongTop(50, 20);
    Label(hint, "SeasonChallenge.Page4.Hint", HeadingStyle(26, color::Cream), 300, 44);
    raffle.textGoldenTicketCount = &Counter(hint, "golden_ticket", 130).value;

    const auto list = ScrollList(page, 0, {});
    // The list starts 78 below the top of the page, which leaves the hint and the counter standing
    // still while the tickets scroll.
    list.root.Stretched({0, 78, 0, 0});
    // The screen sets the list's height itself.
    auto& stack = *list.content.Get<Stack>();
    stack.fitsContent = false;
    stack.along = Align::Start;
    // One node plays both parts: the cards' parent and the content whose height the screen sets.
    raffle.raffleTicketList = raffle.scrollListContent = &list.content;
    // A function serves as the template, so the component can build as many cards as it needs,
    // each in a row of its own.
    raffle.raffleTicketTemplate = BuildTicketCard;
}

void BuildCooldownPage(Node& page, UIWeeklyRaffle&) {
    Paragraph(Sheet(CentredColumn(page), "foreman/think"), "SeasonChallenge.Cooldown.Desc");
}

void BuildWinnerPage(Node& page, UIWeeklyRaffle&) {
    Node& sheet = Sheet(CentredColumn(page), "picture/trophy");
    Heading(sheet, "SeasonChallenge.Winner.Title", HeadingStyle(34, color::Red));
    Paragraph(sheet, "SeasonChallenge.Winner.Desc");
    // This page gives the raffle no pointers. The name is left to the component that sits on the
    // text's own node.
    WinnerPlate(sheet).GetNode().Add<UIRaffleWinnerNameLabel>();
    // Added after the sheet, the confetti would fall in front of it, so it is moved behind.
    Confetti(page).GetNode().At(0, 170).MoveToBack();
}

Node& BuildWinnerOverlay(Node& screen, UIWeeklyRaffle& raffle) {
    Node& overlay = Dim(screen, "WinnerOverlay", 0.88f);
    overlay.SetActive(false);
    auto& animation = overlay.Add<UIRaffleWinnerAnimation>();
    // The animation sits on the overlay, which starts hidden, and reaches the raffle only through
    // this pointer.
    animation.uiWeeklyRaffle = &raffle;

    Node& title = overlay.AddChild("Title").At(0, 130);
    Rays(title, 480);
    kit::Picture(title, "picture/trophy", 250, 200).GetNode().At(0, 30);
    Ribbon(title, "SeasonChallenge.Won.Title", 400, Tone::Go).root.At(0, -105);
    // The rays, the trophy and the ribbon are children of this node, so the animation can move all
    // of them as one title.
    animation.textTitleWon = &title;
    animation.textDescWon =
        &Label(overlay, "SeasonChallenge.Won.Desc", OutlinedStyle(32, color::Gold), 470, 84).GetNode().At(0, -70);
    animation.textNoteWon =
        &Label(overlay, "SeasonChallenge.Won.Note", BodyStyle(22, color::Cream), 440, 60).GetNode().At(0, -146);
    TextButton(overlay, "Button.OK", BIND(animation, UIRaffleWinnerAnimation::ActionClose)).root.At(0, -240);
    Confetti(overlay);
    return overlay;
}

// Heaps of coins in the two lower corners.
Node& AddCoinHeaps(Node& parent) {
    Node& heaps = parent.AddChild("Coins").AlongBottom(0);
    // The heaps mirror each other about the middle, at -236 and 236.
    for (const float side : {-1.0f, 1.0f}) kit::Picture(heaps, "picture/coin_heap").GetNode().At(side * 236, 40);
    return heaps;
}

}

Node& BuildRaffleScreen(Node& canvas) {
    auto screen = Page(canvas, {.title = "SeasonChallenge.Title"});
    auto& raffle = screen.root.Add<UIWeeklyRaffle>();
    raffle.imageCoinsBottomBackground = &AddCoinHeaps(screen.root);
    // The tickets' numbers scroll through the lower corners, so on their page, too, the heaps lie beneath the list.
    raffle.imageCoinsBottomOverlapping = &AddCoinHeaps(screen.root);

    // The back button moves among the pages, so they share the header's parent.
    Node& area = *screen.header.Parent();
    // The heaps were added later and would otherwise cover the pages.
    area.MoveToFront();
    // The builders share one signature so that this can call any of them, which is why the
    // cooldown and winner pages also take a raffle they don't use.
    const auto addPage = [&](void (*build)(Node&, UIWeeklyRaffle&)) {
        Node& page = area.AddChild("Page").Stretched({0, Page::HeaderHeight, 0, 0});
        page.SetActive(false);
        // The tickets page goes without bunting, as its hint takes up the top. Elsewhere the
        // bunting is added before the content and so lies beneath it.
        if (build != BuildTicketsPage) kit::Picture(page, "panel/bunting").GetNode().Anchored(Anchor::Top).At(0, 4);
        build(page, raffle);
        return &page;
    };
    raffle.page1 = addPage(BuildJoinPage);
    raffle.page2 = addPage(BuildStatusPage);
    raffle.page3 = addPage(BuildInvitePage);
    raffle.page4 = addPage(BuildTicketsPage);
    raffle.page5 = addPage(BuildCooldownPage);
    raffle.page6 = addPage(BuildWinnerPage);
    // The pages were added after the header, so it has to come forward again. The back button is
    // made after this and therefore lies above both.
    screen.header.MoveToFront();
    raffle.buttonBack = &IconButton(area, "back", BIND(raffle, UIWeeklyRaffle::ActionBack), Tone::Close).root;
    raffle.buttonBack->Anchored(Anchor::TopLeft).At(12, -8);

    // Built last, the overlay covers the pages, the header and the back button.
    raffle.winnerOverlay = &BuildWinnerOverlay(screen.root, raffle);
    return screen.root;
}

}
