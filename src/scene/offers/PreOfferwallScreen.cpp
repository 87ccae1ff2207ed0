/*
 * Builds the page that lists the offers, together with the functions that make its headings and
 * rows. BuildPreOfferwall sets up the page, the back button and an empty scroll list, and stores
 * BuildHeading and BuildRow in the screen component, to be called with a node for each line of the
 * list. A row consists of the offer card, a skip button, a lock overlay and a happy hours banner.
 * One UIOfferEntry serves all four and gets pointers to the parts it may change.
 */
#include "offers/tasks/UIOfferEntry.h"
#include "offers/tasks/UIPreOfferwall.h"
#include "scene/kit/Kit.h"
#include "scene/offers/OfferCard.h"
#include "scene/offers/OfferScreens.h"
#include "ui/widgets/UIScrollRectEnsureVisible.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

void BuildHeading(Node& root) {
    root.Sized(0, 54);
    kit::Label(root, "", kit::OutlinedStyle(30, kit::color::Gold), 480, 44).GetNode().At(0, -4);
}

void AddLockOverlay(Node& card, UIOfferEntry& entry) {
    Node& overlay = card.AddChild("Locked").Stretched();
    kit::Icon(overlay, "lock", 52).GetNode().Anchored(Anchor::BottomLeft).At(72, 14);
    // On a card that fills the row, the plate covers the description and leaves the picture and
    // the reward in view. Its left margin of 118 clears the picture, which ends at 112 (14 + 98),
    // and its right margin of 96 is the card's 84 + 12.
    Node& plate = overlay.AddChild("Plate").Stretched({118, 48, 96, 18});
    plate.Add<Image>(Sprite::Load("panel/rounded"), kit::color::Outline);
    entry.textUnavailableTimer = &kit::Label(plate, "", kit::HeadingStyle(30, kit::color::Gold), 0, 0);
    entry.textUnavailableTimer->GetNode().AlongTop(38, 4, 8);
    entry.textUnavailableTimerDesc = &kit::Label(plate, "", kit::BodyStyle(17, kit::color::Cream), 0, 0);
    entry.textUnavailableTimerDesc->GetNode().AlongBottom(28, 5, 8);
    entry.imageUnavailableOverlay = &overlay;
    overlay.SetActive(false);
}

void AddHappyHoursBanner(Node& card, UIOfferEntry& entry) {
    Node& banner = card.AddChild("HappyHours").Anchored(Anchor::TopLeft).At(-8, 6).Sized(124, 48).Rotated(0, 0, 6);
    entry.happyHoursGlowImage = &kit::Glow(banner, 170).GetNode();
    entry.happyHoursGlowImage->SetActive(false);
    entry.happyHoursBannerText = &kit::Badge(banner, "", 124, 48).label;
    entry.happyHoursBannerText->style.size = 17;
    entry.happyHoursBannerText->style.lineSpacing = 0.85f;
    entry.happyHoursBanner = &banner;
}

// Beside the narrower card of the app of the day, whose tag it carries too.
Node& BuildSkipButton(Node& row, UIOfferEntry& entry) {
    Node& skip = row.AddChild("Skip").Anchored(Anchor::Right).Sized(96, 140);
    const auto button =
        kit::IconButton(skip, "skip", BIND(entry, UIOfferEntry::ActionSkipAppOfTheDayOffer), kit::Tone::Plain, 76);
    button.root.At(0, 10);
    button.label.SetTerm("PreOfferwall.Skip");
    // The tag is a child of the skip node although it lies far to the left of it, so showing or
    // hiding that node takes both along.
    kit::Badge(skip, "PreOfferwall.AppOfTheDay", 132, 26).root.At(-368, 66);
    return skip;
}

void BuildRow(Node& root) {
    auto& entry = root.Sized(0, 140).Add<UIOfferEntry>();
    // The card is a child and not the row itself, so the entry can resize it without touching the
    // skip button, the overlay or the banner.
    Node& button = root.AddChild("Card");
    const OfferCard card(button, 98);
    entry.entryButtonRectTransform = &button;
    entry.offerEntryButton = &kit::Tappable(button, BIND(entry, UIOfferEntry::ActionStartOffer));
    entry.offerEntryButton->pressedScale = 0.98f;
    entry.offerImage = &card.picture;
    entry.offerText = &card.title;
    entry.offerDescription = &card.description;
    entry.offerValue = &card.reward;
    entry.currencyImageRectTransform = &card.coin;
    entry.skipAppOfTheDay = &BuildSkipButton(root, entry);
    AddLockOverlay(root, entry);
    AddHappyHoursBanner(root, entry);
}

}

Node& BuildPreOfferwall(Node& canvas) {
    kit::Page page(canvas, {.title = "PreOfferwall.Title"});
    auto& screen = page.root.Add<UIPreOfferwall>();
    page.AddBack(BIND(screen, UIPreOfferwall::ActionOnBackButtonTapped));

    const auto list = kit::ScrollList(page.body, 6);
    screen.scrollRectControl = &list.root.Add<UIScrollRectEnsureVisible>();
    screen.content = &list.content;
    screen.HeaderPref = BuildHeading;
    screen.OfferButtonPref = BuildRow;
    return page.root;
}

}
