#include "integrations/ads/UIFacebookNativeAd.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"

namespace scene {
namespace {

using Tallowfen::UI::UIFacebookNativeAd;

constexpr float PictureSize = 68, TextLeft = 94, TextWidth = 216;

Node& AddCard(Node& root, kit::Surface surface) {
    Node& card = kit::Panel(root, surface, NativeAdPanelWidth, NativeAdPanelHeight);
    card.SetActive(false);
    return card;
}

Image& AddPicture(Node& card) {
    Image& picture = kit::Icon(card, "phone", PictureSize);
    picture.GetNode().Anchored(Anchor::Left).At(16, 2);
    return picture;
}

// What a feed sends is shown as it is, tags and all.
Text& AddLine(Node& card, const std::string& term, const TextStyle& style, float y, float height) {
    Text& line = kit::Label(card, term, kit::LeftAligned(style), TextWidth, height);
    line.readsTags = false;
    line.style.minScale = 0.8f;
    line.GetNode().Anchored(Anchor::Left).At(TextLeft, y);
    return line;
}

kit::ButtonParts AddButton(Node& card, Action action, kit::Tone tone, const std::string& icon = {}) {
    const auto button = kit::TextButton(card, "", std::move(action), {tone, icon, 152, 56});
    button.root.Anchored(Anchor::Right).At(-14, 2);
    return button;
}

void AddAdParts(Node& root, UIFacebookNativeAd& panel) {
    Node& card = AddCard(root, kit::Surface::Card);
    panel.adParts = &card;
    panel.facebookCoverImage = &AddPicture(card);
    AddLine(card, "NativeAd.Sponsored", kit::BodyStyle(16, kit::color::FadedInk), 28, 20);
    panel.facebookTitle = &AddLine(card, "", kit::HeadingStyle(22), -8, 52);
    // The ad service acts on the tap itself.
    const auto button = AddButton(card, {"UIFacebookNativeAd.CallToAction", [] {}}, kit::Tone::Plain);
    panel.facebookCallToActionButton = &button.button;
    panel.facebookCallToActionText = &button.label;
}

void AddOfferParts(Node& root, UIFacebookNativeAd& panel) {
    Node& card = AddCard(root, kit::Surface::GoldCard);
    panel.offerParts = &card;
    panel.fyberOfferIcon = &AddPicture(card);
    panel.defaultOfferIcon = panel.fyberOfferIcon->sprite;
    panel.fyberOfferTitle = &AddLine(card, "", kit::HeadingStyle(22), 24, 28);
    panel.fyberOfferDescription = &AddLine(card, "", kit::BodyStyle(16), -12, 44);
    panel.fyberOfferRewardCoins =
        &AddButton(card, BIND(panel, UIFacebookNativeAd::ActionOpenOffer), kit::Tone::Go, "coin").label;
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
