/*
 * Builds two dialogs from the shared dialog kit, one for leaving the wheel and one for the daily
 * reward. Each adds its component to the dialog's root before the buttons, since their actions
 * bind to that component.
 */
#include "rewards/wheel/UIDailyReward.h"
#include "rewards/wheel/UIWheelOfFortuneExit.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"
#include "ui/UISimpleMainUiOverlay.h"

namespace scene {

using Corvask::UI::UISimpleMainUiOverlay;
using Corvask::UI::UIWheelOfFortuneExit;
using Tallowfen::UI::UIDailyReward;

Node& BuildWheelExitDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas, {.title = "WheelOfFortune.Exit.Title", .text = "WheelOfFortune.Exit.Desc", .picture = "foreman/wink"});
    auto& exit = dialog.root.Add<UIWheelOfFortuneExit>();
    dialog.AddButton("WheelOfFortune.Exit.Button", BIND(exit, UIWheelOfFortuneExit::ActionClose));
    // The close button goes to this second component on the same root, so it takes another path
    // than the dialog's main button.
    auto& overlay = dialog.root.Add<UISimpleMainUiOverlay>();
    dialog.AddClose(BIND(overlay, UISimpleMainUiOverlay::ActionClose));
    return dialog.root;
}

Node& BuildDailyRewardDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas,
        {.title = "DailyReward.Title", .text = "DailyReward.Desc", .picture = "picture/gift", .celebrates = true});
    auto& reward = dialog.root.Add<UIDailyReward>();
    reward.rewardText = &kit::Amount(dialog.content, "coin", 52).value;
    dialog.AddButton("Button.OK", BIND(reward, UIDailyReward::ActionClose));
    return dialog.root;
}

}
