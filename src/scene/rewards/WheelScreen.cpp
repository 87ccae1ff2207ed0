/*
 * Builds the wheel of fortune screen: heading, wheel, spin buttons and reward show share one 540
 * by 696 stage above the ad banner. BuildWheelScreen creates the UIWheelOfFortune component first;
 * the helpers then fill its pointers and bind their buttons to it. The order of the helper calls
 * is also the drawing order, so the reward show lies over the wheel and the buttons. The backdrop
 * hangs on the canvas, outside the screen's root, and follows the screen's visibility through a
 * callback.
 */
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "rewards/wheel/UIWheelOfFortuneReward.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"
#include "ui/UIController.h"

namespace scene {
namespace {

using namespace kit;
using namespace Corvask::UI;

constexpr int SlotCount = 8;

// All measures follow from the icon's size. With 58 at height 152, the type is about 32.5, the
// text box 75.4 by 40.6, and the text sits at 152 - 46.4 = 105.6, between icon and hub.
UIWheelOfFortuneReward& AddPrize(Node& node, float iconSize, float iconHeight) {
    auto& prize = node.Add<UIWheelOfFortuneReward>();
    prize.rewardImage = &Icon(node, "coin", iconSize);
    prize.rewardImage->GetNode().At(0, iconHeight);
    prize.rewardText = &Label(node, "", OutlinedStyle(iconSize * 0.56f), iconSize * 1.3f, iconSize * 0.7f);
    prize.rewardText->style.wraps = false;
    prize.rewardText->GetNode().At(0, iconHeight - iconSize * 0.8f);
    return prize;
}

Node& AddPointer(Node& parent) {
    Node& pointer = kit::Picture(parent, "wheel/pointer").GetNode().At(0, 238);
    // The pivot lies above the middle, so a turn moves the tip more than the mounted end.
    pointer.pivot = {0.5f, 0.7f};
    // A pin passing clockwise knocks the tip to the right, and it swings back.
    const auto flick = [&pointer](float time) { pointer.rotation.z = 26 * (1 - time) * std::cos(time * 4.7f); };
    // The states copy flick, as the local is gone when they run; the node it refers to is the one
    // that carries the animator.
    auto& animator = pointer.Add<Animator>();
    // flick(1) gives 26 * 0 = 0 degrees, so rest needs no pose of its own. The swing starts at 26
    // degrees, crosses zero at about 0.33, where 4.7 * 0.33 is near a quarter turn, and dies out
    // at 1.
    animator.AddState({.name = "Rest", .pose = [flick](float) { flick(1); }});
    animator.AddState({.name = "Flick", .length = 0.25f, .next = "Rest", .pose = flick});
    animator.AddTrigger("Start", "Flick");
    return pointer;
}

void AddHeading(Node& stage, UIWheelOfFortune& wheel) {
    Node& heading = stage.AddChild("Heading").At(0, 304);
    Ribbon(heading, "WheelOfFortune.Title", 370);
    const auto close = IconButton(heading, "cross", BIND(wheel, UIWheelOfFortune::ActionClose, ""), Tone::Close);
    close.root.At(228, 4);
    wheel.closeButton = &close.button;

    // It lies over the counters that the prize flies to, so it makes way for them.
    auto& group = heading.Add<CanvasGroup>();
    // Gives back a listener instead of fading at once. It copies alpha but refers to the group,
    // which is also the one that listens.
    const auto fadeTo = [&group](float alpha) { return [&group, alpha] { Tween::Fade(group, alpha, 0.25f); }; };
    group.Listen(UIWheelOfFortune::OnWheelOfFortuneSpinEnded, fadeTo(0));
    group.Listen(UIWheelOfFortune::OnWheelOfFortuneRewardReceived, fadeTo(1));
    // If the screen changes before the reward is received, the heading would otherwise stay at
    // alpha 0 for the next visit.
    group.Listen(Tallowfen::UI::UIController::OnGameScreenChanged, fadeTo(1));
}

void AddWheel(Node& stage, UIWheelOfFortune& wheel) {
    Node& assembly = stage.AddChild("Wheel").At(0, 4).Scaled(0.94f);
    Rays(assembly, 820, color::Gold.WithAlpha(0.7f));
    kit::Picture(assembly, "wheel/stand").GetNode().At(0, -240);
    // The slots are children of the disc, so they turn with it. Stand, frame, lights, hub and
    // pointer are its siblings and stay still.
    wheel.wheelGo = &kit::Picture(assembly, "wheel/disc").GetNode();
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Each spoke is turned 360 / 8 = 45 degrees clockwise from the last: slot 0 is at the top,
        // slot 2 at -90, on the right. The list keeps this order, so an entry's index gives its
        // angle.
        Node& spoke = wheel.wheelGo->AddChild("Slot").Rotated(0, 0, -360.0f / SlotCount * slot);
        wheel.wheelOfFortuneRewardsUis.push_back(&AddPrize(spoke, 58, 152));
    }
    kit::Picture(assembly, "wheel/frame");
    wheel.wheelInnerLow = &kit::Picture(assembly, "wheel/lights_low");
    wheel.wheelInnerHigh = &kit::Picture(assembly, "wheel/lights_high");
    for (Image* light : {wheel.wheelInnerLow, wheel.wheelInnerHigh}) light->GetNode().SetActive(false);
    kit::Picture(assembly, "wheel/hub");
    wheel.wheelPointerGo = &AddPointer(assembly);
}

void AddSpinButtons(Node& stage, UIWheelOfFortune& wheel) {
    const auto add = [&](Action action, Tone tone) {
        const auto parts = TextButton(stage, "", std::move(action), {.tone = tone, .width = 320, .height = 76});
        // Both buttons get the same place, so they overlap if both are active.
        parts.root.At(0, -304).Add<CanvasGroup>();
        return parts;
    };
    const auto free = add(BIND(wheel, UIWheelOfFortune::ActionSpin), Tone::Go);
    Pulse(free.root);
    wheel.spinButton = &free.button;
    wheel.spinButtonLabel = &free.label;

    const auto buy = add(BIND(wheel, UIWheelOfFortune::ActionBuyNewSpins), Tone::Plain);
    // The right inset of 66 keeps the text clear of the 46 wide currency icon.
    buy.label.GetNode().Stretched({16, 4, 66, 16});
    wheel.buyNewSpinButton = &buy.button;
    wheel.buttonBuySpinLabel = &buy.label;
    wheel.buttonBySpinCurrencyImage = &Icon(buy.root, "coin", 46);
    wheel.buttonBySpinCurrencyImage->GetNode().Anchored(Anchor::Right).At(-22, 5);
}

// The main screen comes up between this and the wheel while the prize flies. Only its counters are wanted then, and
// they are wanted undimmed.
void AddFairground(Node& canvas, Node& screen, Tallowfen::UI::UIController& ui) {
    Node& fairground = canvas.AddChild("Fairground").Stretched();
    Backdrop(fairground, "wheel/backdrop");
    fairground.SetActive(false);
    // The callbacks hold handles and test them, because these nodes are not part of the screen and
    // may be gone before it.
    OnShownChanged(screen, [node = Handle(fairground)](bool isShown) {
        if (node) node->SetActive(isShown);
    });
    // The main screen and both overlays must be built by now. Changing alpha leaves their active
    // state alone, so nothing has to be restored there when the wheel closes.
    for (Node* unwanted : {ui.panelMainscreen->Find("Buttons"), ui.overlayShowOnlyButtonBar, ui.panelSplitOverlay}) {
        OnShownChanged(screen, [group = Handle(unwanted->Add<CanvasGroup>())](bool isShown) {
            if (group) group->alpha = isShown ? 0 : 1;
        });
    }
}

void AddRewardShow(Node& stage, UIWheelOfFortune& wheel) {
    Node& won = stage.AddChild("Won");
    Rays(won, 460);
    kit::Picture(won, "panel/medal", 230, 230);
    wheel.rewardWon = &AddPrize(won, 104, 30);

    Node& fairy = stage.AddChild("Fairy");
    ParticleStyle& trail = Sparkles(fairy, 40, 40).style;
    trail.rate = 40;
    trail.leavesTrail = true;
    kit::Picture(fairy, "wheel/fairy", 130, 130);
    wheel.luckyFairyMinerImage = &fairy;
    // The first and last points, x -380 and 400, lie outside the stage, whose half width is 270,
    // so the path begins and ends beyond its edges.
    wheel.luckyFairyMinerWaypoints = {{-380, -200, 0}, {-120, -180, 0}, {170, -90, 0}, {150, 170, 0},
                                      {-150, 150, 0},  {-110, -120, 0}, {150, 60, 0},  {400, 280, 0}};
}

}

Node& BuildWheelScreen(Node& canvas, Tallowfen::UI::UIController& ui) {
    Node& root = Blocker(canvas, "WheelOfFortune");
    auto& wheel = root.Add<UIWheelOfFortune>();
    wheel.coinRewardSprite = Sprite::Load("icon/coin");
    wheel.goldRewardSprite = Sprite::Load("icon/gold");

    AddFairground(canvas, root, ui);

    Node& area = SafeArea(root);
    wheel.adPlaceHolder = &Panel(area, Surface::Dark, 300, BannerHeight()).Anchored(Anchor::Bottom);
    // The inset equals the placeholder's height, which keeps the stage off the ad; the two must
    // change together.
    Node& stage = Box(area.AddChild("AboveBanner").Stretched({0, 0, 0, BannerHeight()}), 540, 696);
    ShrinkToFit(stage, 8);

    AddHeading(stage, wheel);
    AddWheel(stage, wheel);
    AddSpinButtons(stage, wheel);
    AddRewardShow(stage, wheel);
    return root;
}

}
