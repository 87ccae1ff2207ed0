/*
 * Builds the payout screen: a list of options with the exchange rate above it, a footer below it
 * and three pop-ups. BuildPayoutScreen makes the fixed parts at once, but for the list it only
 * stores BuildOptionEntry and BuildSafeEntry, which turn an empty node into a row when called. The
 * pop-ups are built hidden, each with its own component, and UIPayout keeps a pointer to each. An
 * option row also carries a hidden overlay for a pending payout, whose parts its UIPayoutEntry
 * controls.
 */
#include "rewards/payout/UIMailPopUp.h"
#include "rewards/payout/UIPayout.h"
#include "rewards/payout/UIPayoutFeedback.h"
#include "rewards/payout/UIPayoutSafeOffer.h"
#include "rewards/payout/UISafeEntry.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/tutorial/TutorialPointer.h"

namespace scene {
namespace {

using namespace kit;
using namespace Tallowfen::UI;

constexpr float RowHeight = 136;
// The space kept free above the list. The rate row starts at 20 and is 46 high, so it ends at 66
// and just fits.
constexpr float RateHeight = 70;
constexpr float FooterHeight = 96;

// It lies beside the card rather than in it, so that it can be dismissed while the card is locked.
void AddPendingOverlay(Node& root, UIPayoutEntry& entry) {
    Node& overlay = Blocker(root, "Pending");
    overlay.SetActive(false);
    entry.validationOverlay = &overlay;
    Node& strip = Panel(overlay, Surface::Dark, 300, 54).Anchored(Anchor::BottomRight).At(-14, 17);

    Node& locked = strip.AddChild("Locked").Stretched();
    Icon(locked, "hourglass", 38).GetNode().Anchored(Anchor::Left).At(14, 0);
    Label(locked, "PayOut.Pending.Locked", HeadingStyle(24, color::Cream), 230, 40).GetNode().At(18, 0);
    // Two states share the strip: this banner and the dismiss button made next. Both are built
    // active, so the entry has to choose which of them shows.
    entry.validationBanner = &locked;

    entry.validationDismissButton =
        &TextButton(strip, "PayOut.Pending.Done", BIND(entry, UIPayoutEntry::ActionDismissPendingPayoutOverlay),
                    {.icon = "check", .width = 304, .height = 58})
             .root;
}

void BuildOptionEntry(Node& root) {
    auto& entry = root.Sized(0, RowHeight).Add<UIPayoutEntry>();
    Node& card = root.AddChild("Card").Stretched();
    Dress(card, Surface::Card);
    // Only the card belongs to this group. Fading or locking it therefore leaves the overlay,
    // which hangs from the root, as it was.
    entry.payoutCanvasGroup = &card.Add<CanvasGroup>();
    Tappable(card, BIND(entry, UIPayoutEntry::ActionStartPayoutRequest));

    entry.payoutTypeImage = &kit::Picture(card, "", 153, 102);
    entry.payoutTypeImage->GetNode().Anchored(Anchor::Left).At(16, 3);
    entry.payoutTypeText = &Label(card, "", LeftAligned(HeadingStyle(30)), 180, 44);
    // The text starts at 186 to clear the picture, which ends at 169 (16 + 153).
    entry.payoutTypeText->GetNode().Anchored(Anchor::TopLeft).At(186, -15);
    entry.payoutValueText = &Label(card, "", RightAligned(HeadingStyle(40, color::Green)), 104, 52);
    entry.payoutValueText->GetNode().Anchored(Anchor::TopRight).At(-22, -10);

    const auto bar = ProgressBar(card, 276, 36);
    bar.root.Anchored(Anchor::BottomRight).At(-20, 26);
    Icon(bar.root, "gold", 44).GetNode().Anchored(Anchor::Left).At(-16, 1);
    entry.payoutProgressImage = &bar.fill;
    entry.payoutNecessaryGoldText = &bar.label;
    AddPendingOverlay(root, entry);
}

void BuildSafeEntry(Node& root) {
    Dress(root.Sized(0, RowHeight), Surface::GoldCard);
    kit::Picture(root, "picture/safe", 150, 116).GetNode().Anchored(Anchor::Left).At(16, 4);
    Label(root, "Payout.Safe.Entry.Title", LeftAligned(HeadingStyle(28)), 290, 36)
        .GetNode()
        .Anchored(Anchor::TopLeft)
        .At(186, -10);
    Text& description = Label(root, "", LeftAligned(BodyStyle(18)), 296, 72);
    description.GetNode().Anchored(Anchor::TopLeft).At(186, -45);
    root.Add<UISafeEntry>().descriptionText = &description;
}

void AddExchangeRate(Node& body, UIPayout& payout) {
    Node& row = Row(body, 46, 14).AlongTop(46, 20);
    payout.exchangeRate = &row;
    payout.goldExchangeText = &Amount(row, "gold").value;
    Label(row, "", OutlinedStyle(32), 26, 46).SetText("=");
    payout.currencyExchangeText = &Amount(row, "payout", 44, color::Lime).value;
}

void AddFooter(Node& body, UIPayout& payout) {
    Node& footer = body.AddChild("Footer").AlongBottom(FooterHeight);
    // The negative margins let the board stick out of the footer, by 8 at the top and by 70 at the
    // bottom, past the lower edge of the body.
    footer.AddChild("Board").Stretched({0, -8, 0, -70}).Add<Image>(Sprite::Load("panel/footer"));

    Node& links = Row(footer, 56, 8).AlongTop(56, 12);
    LinkButton(links, "PayOut.Terms", BIND(payout, UIPayout::ActionOpenAGBs), color::Cream, 130);
    payout.googleLoginButton = &BuildSignInButton(links);
    // Signing in from here leaves this screen open.
    payout.googleLoginButton->Get<Button>()->action = BIND(payout, UIPayout::ActionOnGoogleLogin);
    LinkButton(links, "PayOut.Imprint", BIND(payout, UIPayout::ActionOpenImprint), color::Cream, 130);

    Node& facts = Row(footer, 24, 4).AlongBottom(24, 4);
    // The list holds the addresses of the fields and not their values, because the loop assigns
    // the fields themselves; with plain Text pointers it would only change copies.
    for (Text** text : {&payout.playerIdText, &payout.appVersionText, &payout.regionText})
        *text = &Label(facts, "", BodyStyle(16, color::Cream), 160, 24);
}

// The pop-up is a child of the screen and not of the canvas, so hiding the screen takes it along.
// The other two pop-ups hang from the same node.
Node& BuildMailPopUp(Node& screen) {
    auto dialog = Dialog(screen, {.title = "PayOut.Mail.Title", .text = "PayOut.Mail.Desc", .picture = "picture/mail"});
    auto& mail = dialog.root.Add<UIMailPopUp>();
    mail.addressField = &TextField(dialog.content, "Email", "PayOut.Mail.Placeholder");
    mail.Listen(mail.addressField->OnEndEdit, &UIMailPopUp::OnEndEdit);
    mail.Listen(mail.addressField->OnValueChanged, &UIMailPopUp::ValidateMail);
    mail.sendButton = &dialog.AddButton("PayOut.Mail.Send", BIND(mail, UIMailPopUp::ActionSendRequest)).button;
    dialog.AddClose(BIND(mail, UIMailPopUp::ActionClose));
    dialog.root.SetActive(false);
    return dialog.root;
}

UIPayoutFeedback& BuildFeedbackPopUp(Node& screen) {
    auto dialog = Dialog(screen, {.title = "PayOut.Feedback.Title", .picture = "Sprites/Image_Amazon"});
    auto& feedback = dialog.root.Add<UIPayoutFeedback>();
    // The picture named above is only the first one; the component can change it through this
    // pointer.
    feedback.payoutTypeImage = &dialog.picture;
    Node& caption = Row(dialog.content, 48);
    feedback.payoutTypeText = &Label(caption, "", HeadingStyle(34), 0, 48);
    feedback.payoutValueText = &Label(caption, "", HeadingStyle(34, color::Green), 0, 48);
    // Both texts are made with a width of 0 and take their width from their content, so the amount
    // follows the type directly, however long either is.
    for (Text* text : {feedback.payoutTypeText, feedback.payoutValueText}) text->sizing = Text::Sizing::GrowWidth;
    feedback.descriptionText = &Paragraph(dialog.content, "");
    dialog.AddButton("Button.OK", BIND(feedback, UIPayoutFeedback::ActionClose));
    dialog.root.SetActive(false);
    return feedback;
}

UIPayoutSafeOffer& BuildSafeOffer(Node& screen) {
    auto dialog = Dialog(screen, {.picture = "picture/safe_open"});
    auto& offer = dialog.root.Add<UIPayoutSafeOffer>();
    // No title or text is passed to the dialog above, so both stay empty until they are filled
    // through these pointers. The same goes for the label of the second button.
    offer.titleText = &dialog.title;
    offer.descriptionText = &dialog.text;
    dialog.AddButton("Payout.Safe.Button.Yes", BIND(offer, UIPayoutSafeOffer::ActionAcceptGoldSafeOffer));
    offer.buttonNoText =
        &dialog.AddButton("", BIND(offer, UIPayoutSafeOffer::ActionRejectGoldSafeOffer), Tone::Plain).label;
    dialog.root.SetActive(false);
    return offer;
}

}

Node& BuildPayoutScreen(Node& canvas) {
    auto page = Page(canvas, {.title = "PayOut.Title"});
    auto& payout = page.root.Add<UIPayout>();
    page.AddBack(BIND(payout, UIPayout::ActionClose));

    AddExchangeRate(page.body, payout);
    const auto list = ScrollList(page.body);
    // Keeps the rows from scrolling under the rate, which has the top 70, and the footer, which
    // has the bottom 96.
    list.root.Stretched({0, RateHeight, 0, FooterHeight});
    payout.content = &list.content;
    payout.PayoutButtonPref = BuildOptionEntry;
    payout.payoutSafeEntry = BuildSafeEntry;
    AddFooter(page.body, payout);

    payout.tutorialArrow = &BuildTutorialPointer(page.header, 180).Anchored(Anchor::Left).At(42, -78);
    payout.mailPopup = &BuildMailPopUp(page.root);
    payout.feedbackPopup = &BuildFeedbackPopUp(page.root);
    payout.uiPayoutSafeOffer = &BuildSafeOffer(page.root);
    return page.root;
}

}
