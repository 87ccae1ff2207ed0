#include "mining/counters/UIGoldProgress.h"
#include "mining/counters/UIMapGoldToUiGoldTween.h"
#include "mining/counters/UISetCoinFx.h"
#include "mining/counters/UISetCoinsText.h"
#include "mining/counters/UISetGoldFx.h"
#include "mining/counters/UISetGoldText.h"
#include "scene/kit/Kit.h"
#include "scene/mining/MiningScreens.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

constexpr float BarHeight = 88;

kit::AmountParts AddCounter(Node& bar, const std::string& icon, float x, float width) {
    const auto counter = kit::Counter(bar, icon, width, 46);
    counter.root.Anchored(Anchor::Bottom).At(x, 32);
    return counter;
}

void AddGoldBar(Node& safeArea) {
    const auto bar = kit::ProgressBar(safeArea, 230, 30);
    bar.root.Anchored(Anchor::Top).At(0, -BarHeight - 4);
    kit::Icon(bar.root, "gold", 44).GetNode().At(-115, 2);
    kit::Icon(bar.root, "payout", 46).GetNode().At(115, 2);
    auto& progress = bar.root.Add<UIGoldProgress>();
    progress.progressFillImage = &bar.fill;
    progress.progressText = &bar.label;
}

}

Text& BuildTopBar(Node& safeArea) {
    // It reaches up behind a notch.
    Node& bar = safeArea.AddChild("TopBar").AlongTop(BarHeight + 70, -70);
    bar.Add<Image>(Sprite::Load("panel/header")).raycastTarget = true;

    const auto coins = AddCounter(bar, "coin", -172, 160);
    coins.root.Add<UISetCoinsText>().coinsText = &coins.value;
    coins.root.Add<UISetCoinFx>().coinFx = &kit::SparkleBurst(coins.icon.GetNode()).GetNode();

    const auto gold = AddCounter(bar, "gold", 2, 156);
    gold.root.Add<UISetGoldText>().goldText = &gold.value;
    gold.root.Add<UISetGoldFx>().goldFx = &kit::SparkleBurst(gold.icon.GetNode()).GetNode();
    gold.icon.GetNode().Add<UIMapGoldToUiGoldTween>();

    const auto working = AddCounter(bar, "pickaxe", 177, 162);
    working.value.style.size = 19;
    working.value.style.lineSpacing = 0.78f;

    AddGoldBar(safeArea);
    return working.value;
}

}
