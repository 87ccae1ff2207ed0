/*
 * Builds the counters for coins, gold and working miners along the top, and the gold bar below
 * them. The coin and gold counters carry components that set their text and play their sparkles.
 * The third has none: its text is returned, and the miner button of the main screen fills it.
 */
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

// Counted from the safe area's top. The board is 70 higher than this, and the gold bar and the
// main screen's side columns are placed to suit it.
constexpr float BarHeight = 88;

kit::AmountParts AddCounter(Node& bar, const std::string& icon, float x, float width) {
    const auto counter = kit::Counter(bar, icon, width, 46);
    // The gold bar's plaque reaches 28 above the board's lower edge, so counters that stand at 34
    // clear it by 6.
    counter.root.Anchored(Anchor::Bottom).At(x, 34);
    return counter;
}

void AddGoldBar(Node& safeArea) {
    // It rides on the board's edge, which leaves the mine's entrance in the open.
    Node& plaque = kit::Panel(safeArea, kit::Surface::Wood, 300, 46).Anchored(Anchor::Top).At(0, 28 - BarHeight);
    plaque.Get<Image>()->borderScale = 0.55f;
    const auto bar = kit::ProgressBar(plaque, 240, 28);
    bar.root.At(0, 2);
    // The bar is 240 wide and ends at 120 on either side, so icons at 122 sit on its ends: gold
    // where it starts, the payout where it is full.
    kit::Icon(bar.root, "gold", 36).GetNode().At(-122, 1);
    kit::Icon(bar.root, "payout", 36).GetNode().At(122, 1);
    auto& progress = plaque.Add<UIGoldProgress>();
    progress.progressFillImage = &bar.fill;
    progress.progressText = &bar.label;
}

}

Text& BuildTopBar(Node& safeArea) {
    // It reaches up behind a notch.
    Node& bar = safeArea.AddChild("TopBar").AlongTop(BarHeight + 70, -70);
    bar.Add<Image>(Sprite::Load("panel/header")).raycastTarget = true;

    // The three counters span -252 to -92, -76 to 80 and 96 to 258, with 16 between them. A change
    // to one width means moving its neighbours.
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

    // Added after the board, so that the plaque is drawn over the board's edge.
    AddGoldBar(safeArea);
    return working.value;
}

}
