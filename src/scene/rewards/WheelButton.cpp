#include "rewards/wheel/UIWheelOfFortuneButton.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using namespace kit;
using Corvask::UI::UIWheelOfFortuneButton;

Node& BuildWheelButton(Node& parent) {
    Node& root = parent.AddChild("WheelButton").Sized(96, 96);
    auto& wheel = root.Add<UIWheelOfFortuneButton>();

    const auto button =
        IconButton(root, "wheel", BIND(wheel, UIWheelOfFortuneButton::ActionOpenWheelOfFortune), Tone::Wood, 84);
    wheel.wheelOfFortuneButton = &button.button;
    wheel.wheelOfFortuneButtonImage = &button.face;

    wheel.timerPlate = &Panel(button.root, Surface::Dark, 88, 30).At(0, -40);
    wheel.nextPurchasableSpinTimer = &Label(*wheel.timerPlate, "", HeadingStyle(19, color::Cream), 76, 26);
    wheel.freeSpinBanner = &Badge(button.root, "WheelOfFortune.Banner.Free").root.At(0, 40);
    Pulse(*wheel.freeSpinBanner, 1.1f);
    return root;
}

}
