/*
 * Builds a panel with two sets of parts in the same place, one for an ad and one for an offer.
 * Both sets are built up front and handed to the component on the panel's root, which works with
 * them from then on. Texts that come from a feed start empty.
 */
#include "integrations/ads/UIFacebookNativeAd.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"

namespace scene {
namespace {

using Tallowfen::UI::UIFacebookNativeAd;

// The picture starts at 16 and ends at 84, ten short of the text. The text ends at 94 + 216 = 310,
// just before the button, which starts at 480 - 14 - 152 = 314.
constexpr float PictureSize = 68, TextLeft = 94, TextWidth = 216;

Image& AddCard(Node& root, kit::Surface surface) {
    return *kit::Panel(root, surface, NativeAdPanelWidth, NativeAdPanelHeight).Get<Image>();
}

Image& AddPicture(Node& root) {
    Image& picture = kit::Icon(root, "phone", PictureSize);
    picture.GetNode().Anchored(Anchor::Left).At(16, 2);
    return picture;
}

// What a feed sends is shown as it is, tags and all.
Text& AddLine(Node& root, const std::string& term, const TextStyle& style, float y, float height) {
    Text& line = kit::Label(root, term, kit::LeftAligned(style), TextWidth, height);
    line.readsTags = false;
    // Lets a long line shrink, but not below 0.8 of its size: 22 goes down to 17.6.
    line.style.minScale = 0.8f;
    line.GetNode().Anchored(Anchor::Left).At(TextLeft, y);
    return line;
}

kit::ButtonParts AddButton(Node& root, Action action, kit::Tone tone, const std::string& icon = {}) {
    const auto button = kit::TextButton(root, "", std::move(action), {tone, icon, 152, 56});
    button.root.Anchored(Anchor::Right).At(-14, 2);
    return button;
}

void AddAdParts(Node& root, UIFacebookNativeAd& panel) {
    // The card goes in before its parts so that they are drawn over it. They are children of the
    // root and not of the card, so hiding the card alone does not hide them.
    panel.adCard = &AddCard(root, kit::Surface::Card);
    panel.facebookCoverImage = &AddPicture(root);
    panel.facebookSponsoredText =
        &AddLine(root, "NativeAd.Sponsored", kit::BodyStyle(16, kit::color::FadedInk), 28, 20);
    panel.facebookTitle = &AddLine(root, "", kit::HeadingStyle(22), -8, 52);
    // The ad service acts on the tap itself.
    const auto button = AddButton(root, {"UIFacebookNativeAd.CallToAction", [] {}}, kit::Tone::Plain);
    // The parts are references to what lives on the nodes, so these addresses stay good when the
    // local is gone.
    panel.facebookCallToActionButton = &button.button;
    panel.facebookCallToActionText = &button.label;
}

void AddOfferParts(Node& root, UIFacebookNativeAd& panel) {
    panel.offerCard = &AddCard(root, kit::Surface::GoldCard);
    panel.fyberOfferIcon = &AddPicture(root);
    // Read while the picture still shows the phone it was built with, before an offer's own icon
    // can replace it.
    panel.defaultOfferIcon = panel.fyberOfferIcon->sprite;
    panel.fyberOfferTitle = &AddLine(root, "", kit::HeadingStyle(22), 24, 28);
    panel.fyberOfferDescription = &AddLine(root, "", kit::BodyStyle(16), -12, 44);
    const auto button = AddButton(root, BIND(panel, UIFacebookNativeAd::ActionOpenOffer), kit::Tone::Go, "coin");
    panel.fyberOfferButton = &button.button;
    panel.fyberOfferRewardImage = button.icon;
    panel.fyberOfferRewardCoins = &button.label;
}

}

Node& BuildNativeAdPanel(Node& parent) {
    Node& root = parent.AddChild("NativeAd").Sized(NativeAdPanelWidth, NativeAdPanelHeight);
    auto& panel = root.Add<UIFacebookNativeAd>();
    AddAdParts(root, panel);
    AddOfferParts(root, panel);
    return root;
}

}
