/*
 * Dresses a node that the caller supplies as an offer card and places its parts, so that the
 * widths asked for the picture and the reward decide how much room is left for the two texts
 * between them.
 */
#include "scene/offers/OfferCard.h"

#include "scene/kit/Kit.h"

namespace scene {
namespace {

constexpr float Margin = 14;

// What a feed wrote is shown as it is, without reading colour tags in it.
Text& FeedText(Node& card, TextStyle style, float minScale) {
    style.minScale = minScale;
    Text& text = kit::Label(card, "", kit::LeftAligned(style), 0, 0);
    text.readsTags = false;
    return text;
}

}

// The coin has to exist before the reward, which is its child; members are initialised in the
// order the header declares them, whatever the order of this list.
OfferCard::OfferCard(Node& card, float pictureSize, float rewardWidth)
    : face(kit::Dress(card, kit::Surface::Card)),
      picture(kit::Picture(card, "", pictureSize, pictureSize)),
      title(FeedText(card, kit::HeadingStyle(27), 0.65f)),
      description(FeedText(card, kit::BodyStyle(20, kit::color::FadedInk.Shaded(0.8f)), 0.75f)),
      coin(kit::Icon(card.AddChild("Reward").Anchored(Anchor::Right).At(28 - rewardWidth / 2, 17), "coin", 40)
               .GetNode()
               .Anchored(Anchor::Right)
               .At(-15, 0)),
      reward(kit::Label(coin, "", kit::HeadingStyle(26, kit::color::Green), rewardWidth, 46)) {
    picture.GetNode().Anchored(Anchor::Left).At(Margin, 3);
    reward.GetNode().At(0, -42);
    reward.style.vertical = Align::Start;
    description.style.vertical = Align::Start;
    title.style.wraps = false;

    // With a picture of 80 and a reward of 76, left is 104 and right is 88. The title gets 96 on
    // both sides and moves 8 to the right, which gives the same 104 and 88.
    const float left = Margin + pictureSize + 10, right = rewardWidth + 12;
    title.GetNode().AlongTop(34, 12, (left + right) / 2).position.x = (left - right) / 2;
    description.GetNode().Stretched({left, 48, right, 18});
}

}
