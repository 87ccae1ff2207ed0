// What the stand-ins of the networks show. It is blue, so that nobody takes it for a part of the game.

#include "platform/desktop/networks/SampleAdPlayer.h"
#include "platform/desktop/networks/SampleWall.h"
#include "scene/kit/Kit.h"
#include "scene/offers/OfferCard.h"
#include "scene/offers/OfferScreens.h"

namespace scene {
namespace {

using platform::SampleAdPlayer;
using platform::SampleWall;

// Refers to nodes that the parent keeps: the root is what gets shown or hidden, the column is
// where the caller adds its content.
struct SamplePage {
    Node& root;
    Node& column;
};

// Makes the frame that the sample adverts and the sample wall share, and leaves it hidden, so the
// owner has to activate the root to show it. The close action goes on the cross.
SamplePage BuildSamplePage(Node& parent, const std::string& labelTerm, const Action& close) {
    Node& root = kit::Blocker(parent, "Sample");
    root.AddChild("Backdrop").Stretched().Add<Image>(Color::Hex(0x16304f));
    kit::Glow(root, 900, Color::Hex(0x2f7fd0, 0.6f));
    Node& area = kit::SafeArea(root);
    Node& column = kit::Column(area, 14).Sized(496, 0).At(0, -24);
    kit::ShrinkToFit(column, 130);
    kit::Badge(area, labelTerm, 220, 40).root.Anchored(Anchor::TopLeft).At(18, -24);
    kit::IconButton(area, "cross", close, kit::Tone::Close).root.Anchored(Anchor::TopRight).At(-14, -14);
    root.SetActive(false);
    return {root, column};
}

// The name selects the texts: "Video" leads to "SampleAd.Video.Title" and "SampleAd.Video.Text",
// so a new advert needs both terms.
void AddAdvert(Node& column, const std::string& name, const std::string& picture) {
    Node& stage = kit::Box(column, 0, 300);
    kit::Rays(stage, 420, Color::Hex(0x9fd4ff, 0.7f));
    kit::Pulse(kit::Picture(stage, picture, 320, 256).GetNode());
    kit::Heading(column, "SampleAd." + name + ".Title", kit::OutlinedStyle(42, kit::color::Gold));
    kit::Paragraph(column, "SampleAd." + name + ".Text", kit::BodyStyle(23, kit::color::Cream));
}

SampleWall::Row BuildWallRow(Node& column, SampleWall& wall, int coins) {
    Node& root = kit::Box(column, 0, 140);
    // The reward width of 128 reserves room for the amount and the button added below: the texts
    // end 140 from the right edge (128 + 12), and the button reaches to 138 (124 + 14).
    const OfferCard card(root, 68, 128);
    // This hides the card's reward as well, since that label is a child of the coin.
    card.coin.SetActive(false);
    const auto amount = kit::Amount(root, "coin", 36);
    amount.value.SetText(fmt::format("+{}", coins));
    amount.root.Anchored(Anchor::TopRight).At(-28, -16);

    // The position is captured by value while the row is not yet in the list, so it equals the
    // index the row is about to get: 0 for the first, 2 for the third. The caller therefore has to
    // append each row before building the next.
    const Action complete{"StandIn.Complete",
                          wall.Guarded([&wall, position = wall.rows.size()] { wall.Complete(position); })};
    Node& button = kit::TextButton(root, "SampleWall.Complete", complete, {.width = 124, .height = 54}).root;
    Node& done = kit::Icon(root, "check_green", 54).GetNode();
    button.Anchored(Anchor::BottomRight).At(-14, 18);
    done.Anchored(Anchor::BottomRight).At(-48, 20);
    return {coins, &card.title, &card.description, &card.picture, &button, &done};
}

}

void BuildSampleAds(Node& standIns) {
    auto& player = standIns.Add<SampleAdPlayer>();
    const Action close{"StandIn.Close", player.Guarded(&SampleAdPlayer::Close)};

    const SamplePage video = BuildSamplePage(standIns, "SampleAd.Video.Label", close);
    AddAdvert(video.column, "Video", "picture/video");
    const auto bar = kit::ProgressBar(video.column, 440, 42);
    player.videoCard = &video.root;
    player.progress = &bar.fill;
    player.secondsLeft = &bar.label;

    const SamplePage interstitial = BuildSamplePage(standIns, "SampleAd.Interstitial.Label", close);
    AddAdvert(interstitial.column, "Interstitial", "picture/gift");
    // The whole interstitial is a button with the same action as its cross, so a tap on the page
    // closes it. The scale of 1 keeps the full page from shrinking while it is pressed.
    interstitial.root.Add<Button>(close).pressedScale = 1;
    player.interstitialCard = &interstitial.root;
}

void BuildSampleWall(Node& standIns) {
    auto& wall = standIns.Add<SampleWall>();
    const SamplePage page =
        BuildSamplePage(standIns, "SampleWall.Label", {"StandIn.Close", wall.Guarded(&SampleWall::Close)});
    wall.panel = &page.root;
    wall.networkLabel = &kit::Heading(page.column, "", kit::OutlinedStyle(34, kit::color::Gold));
    kit::Paragraph(page.column, "SampleWall.Text", kit::BodyStyle(21, kit::color::Cream));
    for (int coins : {120, 60, 25}) wall.rows.push_back(BuildWallRow(page.column, wall, coins));
}

}
