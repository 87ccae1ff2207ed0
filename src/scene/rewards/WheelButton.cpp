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
        IconButton(root, "wheel", BIND(wheel, UIWheelOfFortuneButton::ActionOpenWheelOfFortune), Tone::Plain, 78);
    button.icon->GetNode().Sized(60, 60);
    wheel.wheelOfFortuneButton = &button.button;
    wheel.wheelOfFortuneButtonImage = &button.face;

    wheel.timerPlate = &Panel(button.root, Surface::Dark, 88, 26).At(0, -33);
    wheel.nextPurchasableSpinTimer = &Label(*wheel.timerPlate, "", HeadingStyle(19, color::Cream), 76, 26);
    wheel.freeSpinBanner = &Badge(button.root, "WheelOfFortune.Banner.Free", 72, 26).root.At(0, -33);
    Pulse(*wheel.freeSpinBanner, 1.1f);
    return root;
}

}
