/*
 * Builds the sample banner at the foot of the safe area, hidden at first. Where the kit's banner
 * height falls short of the medium rectangle, it is a strip with its parts side by side; otherwise
 * they are stacked.
 */
#include "platform/BannerAds.h"
#include "scene/integrations/IntegrationScreens.h"
#include "scene/kit/Kit.h"

namespace scene {

Node& BuildSampleBanner(Node& standIns) {
    const Vec2 fullSize = platform::BannerAds::MediumRectangle;
    const bool isStrip = kit::BannerHeight() < fullSize.y;

    Node& banner = kit::SafeArea(standIns).AddChild("SampleBanner").Anchored(Anchor::Bottom);
    banner.Sized(isStrip ? 480 : fullSize.x, kit::BannerHeight());
    // Catches taps on the banner, so that they do not reach the game behind it.
    kit::Dress(banner, kit::Surface::Card).raycastTarget = true;
    // The larger inset at the bottom leaves the card's lower edge in view.
    banner.AddChild("Night").Stretched({6, 6, 6, 13}).Add<Image>(Sprite::Load("panel/rounded"), Color::Hex(0x1d3b63));

    const float size = isStrip ? 48 : 124;
    Node& picture = kit::Picture(banner, "picture/lantern", size, size).GetNode();
    kit::Glow(picture, size * 1.6f, kit::color::Gold.WithAlpha(0.5f));
    Node& title =
        kit::Label(banner, "StandIn.Banner.Title", kit::HeadingStyle(24, kit::color::Gold), 270, 30).GetNode();
    Node& slogan = kit::Label(banner, "StandIn.Banner.Desc", kit::BodyStyle(18, kit::color::Cream), 270, 24).GetNode();
    Node& label = kit::Badge(banner, "StandIn.Banner.Label", 124, 26).root;
    // In the strip the picture ends at -178, the texts run from -170 to 100, and the badge starts
    // at 104.
    if (isStrip) {
        picture.At(-202, 2);
        title.At(-35, 16);
        slogan.At(-35, -9);
        label.Anchored(Anchor::Right).At(-12, 2);
    } else {
        picture.At(0, 26);
        title.At(0, -54);
        slogan.At(0, -84);
        label.Anchored(Anchor::TopLeft).At(12, -12);
    }
    banner.SetActive(false);
    return banner;
}

}
