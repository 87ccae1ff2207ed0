/*
 * Builds the button that opens the wheel of fortune and gives its component pointers to the
 * button, its face, the timer plate with its countdown label, and the free-spin banner.
 */
#include "rewards/wheel/UIWheelOfFortuneButton.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using namespace kit;
using Corvask::UI::UIWheelOfFortuneButton;

Node& BuildWheelButton(Node& parent) {
    Node& root = parent.AddChild("WheelButton").Stretched();
    auto& wheel = root.Add<UIWheelOfFortuneButton>();

    const auto button =
        IconButton(root, "wheel", BIND(wheel, UIWheelOfFortuneButton::ActionOpenWheelOfFortune), Tone::Plain, 68);
    button.icon->GetNode().Sized(52, 52);
    wheel.wheelOfFortuneButton = &button.button;
    wheel.wheelOfFortuneButtonImage = &button.face;

    // The plate and the free-spin banner take nearly the same place, y -29 and -28, so they cover
    // each other if both are active.
    wheel.timerPlate = &Panel(button.root, Surface::Dark, 84, 24).At(0, -29);
    wheel.nextPurchasableSpinTimer = &Label(*wheel.timerPlate, "", HeadingStyle(17, color::Cream), 72, 24);
    wheel.freeSpinBanner = &Badge(button.root, "WheelOfFortune.Banner.Free", 68, 26).root.At(0, -28);
    Pulse(*wheel.freeSpinBanner, 1.1f);
    return root;
}

}
