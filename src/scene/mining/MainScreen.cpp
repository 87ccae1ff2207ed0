/*
 * Builds the main screen: a column of buttons down either side, a sale banner, and a bottom bar
 * with tall buttons, joined with the counters from BuildTopBar. UIMainscreen sits on the root; the
 * buttons call its actions, and it gets pointers to the parts that it has to change. Smaller
 * components on single buttons look after their own texts and effects. The miner button also
 * writes into a text of the top bar, so the top bar has to exist before the button bar.
 */
#include "mining/counters/UICoinsButton.h"
#include "mining/counters/UIHidePaymentObject.h"
#include "mining/counters/UIPickaxe.h"
#include "mining/counters/UISetMinerFx.h"
#include "mining/counters/UISetMinerText.h"
#include "scene/kit/Kit.h"
#include "scene/map/MapEffects.h"
#include "scene/map/MinerModel.h"
#include "scene/mining/MiningScreens.h"
#include "scene/tutorial/TutorialPointer.h"
#include "ui/UIMainscreen.h"
#include "ui/widgets/UITimerWatchHand.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;
using kit::Tone;

// The top bar reaches 88 down, so the columns start 4 behind its lower edge. A change to BarHeight
// has to be followed here.
constexpr float SideButtonsTop = -84;

// A tall button of the bottom bar, with its icon breaking through the top.
kit::ButtonParts BarButton(Node& row, const std::string& icon, const std::string& term, Action action, Tone tone) {
    auto button = kit::TextButton(row, term, std::move(action), {.tone = tone, .width = 126, .height = 100});
    button.face.borderScale = 1;
    // The icon is 68 high with its middle 30 above the button's, so it spans -4 to 64. The button
    // ends at 50, which leaves 14 sticking out.
    button.icon = &kit::Icon(button.root, icon, 68);
    button.icon->GetNode().At(0, 30);
    button.label.style.size = 24;
    button.label.style.wraps = false;
    // The insets are left, top, right and bottom. Of the button's 126 by 100 they leave the
    // caption 110 by 34, below the icon.
    button.label.GetNode().Stretched({8, 52, 8, 14});
    return button;
}

void AddMinerButton(Node& row, UIMainscreen& screen, Text& workingText) {
    const auto button = BarButton(row, "miner", "", BIND(screen, UIMainscreen::ActionOpenRecruitScreen), Tone::Plain);
    // This caption has more to say than the others, so the icon shrinks and moves up to span 12 to
    // 72. The smaller top inset then gives the text a height of 52 instead of 34, and the tight
    // line spacing fits more lines into it.
    button.icon->GetNode().At(0, 42).Sized(60, 60);
    button.label.style.size = 21;
    button.label.style.lineSpacing = 0.78f;
    button.label.GetNode().Stretched({8, 34, 8, 14});
    auto& texts = button.root.Add<UISetMinerText>();
    texts.minerButtonHeaderText = &button.label;
    // This text stands in the top bar, but the same component fills it together with the caption.
    texts.minerText = &workingText;

    auto& effects = button.root.Add<UISetMinerFx>();
    effects.minerFx = &kit::SparkleBurst(button.icon->GetNode()).GetNode();
    effects.glowImage = &kit::Rays(button.root, 260).GetNode().At(0, 30);
    // The rays are added after the icon and the caption and would cover them, so they go to the
    // back. They stay hidden until the component shows them.
    effects.glowImage->MoveToBack();
    effects.glowImage->SetActive(false);
    // Both prefabs are builder functions, so no flying miner or trail is made here.
    effects.miner3dPrefab = BuildFlyingMiner;
    effects.minerTrailFxPrefab = BuildMinerTrail;
    effects.minerSpawnDistance = FlyingMinerDistance;
}

// A countdown beside a ticking stopwatch.
Text& AddTimer(Node& parent) {
    const auto timer = kit::Counter(parent, "watch", 124, 30);
    // The hand is a child of the watch, so it keeps its place on the dial wherever the counter is
    // moved.
    timer.icon.GetNode().Add<UITimerWatchHand>().watchHandGO =
        &kit::Icon(timer.icon.GetNode(), "watch_hand", 36).GetNode();
    return timer.value;
}

void AddCoinsButton(Node& row, UIMainscreen& screen) {
    const auto button =
        BarButton(row, "coins", "Main.EarnCoins", BIND(screen, UIMainscreen::ActionOpenOfferwall), Tone::Go);
    kit::Shimmer(button.face);

    auto& happyHours = button.root.Add<Corvask::UI::UICoinsButton>();
    // The countdown and the saving badge share this node, so the component can show or hide both
    // at once. The countdown is 30 high around the node's middle and the badge 32 high around 32,
    // which leaves a gap of 1 between them.
    Node& overlay = button.root.AddChild("HappyHours").At(0, 82);
    happyHours.happyHourOverlay = &overlay;
    happyHours.timerText = &AddTimer(overlay);
    const auto badge = kit::Badge(overlay, "", 170, 32);
    kit::Pulse(badge.root.At(0, 32));
    happyHours.savingAmount = &badge.label;
}

void AddButtonBar(Node& safeArea, UIMainscreen& screen, Text& workingText) {
    // It reaches down behind a home bar.
    Node& bar = safeArea.AddChild("ButtonBar").AlongBottom(ButtonBarHeight + 70, -70);
    // As a raycast target the panel catches a tap that falls between the buttons, which would
    // otherwise go on to the map behind it.
    bar.Add<Image>(Sprite::Load("panel/footer")).raycastTarget = true;
    // The row hangs on the safe area and not on the bar, so it is measured from the safe edge. It
    // spans 6 to 106, within the 124 that the bar reaches up.
    Node& row = kit::Row(safeArea, 100, 6).AlongBottom(100, 6);

    AddMinerButton(row, screen, workingText);
    AddCoinsButton(row, screen);
    BarButton(row, "shop", "Main.Shop", BIND(screen, UIMainscreen::ActionOpenShop), Tone::Plain);
    Node& payout =
        BarButton(row, "payout", "Main.Payout", BIND(screen, UIMainscreen::ActionOpenPayoutScreen), Tone::Gold).root;
    // The component sits on the row, as on the button it would be disabled by its own hiding and
    // could not bring the button back.
    row.Add<UIHidePaymentObject>().objectToHide = &payout;
    screen.tutorialArrow = &BuildTutorialPointer(payout).At(0, 104);
}

// Any more would cover the topmost mines, which no drag brings further down.
void AddLeftButtons(Node& safeArea) {
    Node& column = kit::Column(safeArea, 0).Sized(104, 0).Anchored(Anchor::TopLeft).At(0, SideButtonsTop);
    // Both holders are empty but have a size, so they keep their places in the column before
    // anything is put in. With no gap they take 80 and 108, and the column ends 272 below the safe
    // area's top.
    column.AddChild("WheelButtonHolder").Sized(84, 80);

    column.AddChild("SeasonButtonHolder").Sized(104, 108);
}

void AddPickaxeBadge(Node& column) {
    auto& plate = kit::Picture(column, "panel/medal", 58, 80);
    auto& badge = plate.GetNode().Add<UIPickaxe>();
    badge.imageBg = &plate;
    badge.imagePickaxe = &kit::Picture(plate.GetNode(), "", 42, 42);
    badge.textPickaxeAmount = &kit::Label(plate.GetNode(), "", kit::OutlinedStyle(20), 64, 30);
    badge.textPickaxeAmount->GetNode().At(0, -27);
}

void AddSaleBanner(Node& safeArea, UIMainscreen& screen) {
    const auto sale = kit::IconButton(safeArea, "shop", BIND(screen, UIMainscreen::ActionOpenShop), Tone::Close, 84);
    // The button stands 174 above the safe area's lower edge to leave room for the countdown that
    // hangs below it. The button's middle is at 216 and the countdown's at 162, so that one ends
    // at 147, still above the bar's 124.
    sale.root.Anchored(Anchor::BottomRight).At(-26, ButtonBarHeight + 50);
    sale.button.rowKey = "Sale";
    sale.icon->sprite = Sprite::Load("Pickaxe/Diamond");
    kit::Pulse(kit::Badge(sale.root, "Shop.Sale").root.At(0, 44));
    screen.saleShopButton = &sale.root;
    screen.saleTimerText = &AddTimer(sale.root);
    // AddTimer gives the text, and its parent is the whole counter. Moving the text alone would
    // leave the watch behind.
    screen.saleTimerText->GetNode().Parent()->At(0, -54);
}

void AddRightButtons(Node& safeArea, UIMainscreen& screen) {
    Node& column = kit::Column(safeArea, 4).Sized(68, 0).Anchored(Anchor::TopRight).At(0, SideButtonsTop);
    const auto addSmall = [&](const char* icon, Action action, Tone tone = Tone::Wood) {
        return &kit::IconButton(column, icon, std::move(action), tone, 50).root;
    };
    screen.soundOnButton = addSmall("sound_on", BIND(screen, UIMainscreen::ActionOnSoundOnTapped));
    screen.soundOffButton = addSmall("sound_off", BIND(screen, UIMainscreen::ActionOnSoundOffTapped), Tone::Off);
    addSmall("support", BIND(screen, UIMainscreen::ActionOpenSupport));
    // The daily reward has a caption and the kit's own size, so it does not go through addSmall.
    kit::IconButton(column, "gift", BIND(screen, UIMainscreen::ActionOpenDailyReward), Tone::Go)
        .label.SetTerm("Main.DailyReward");
    AddPickaxeBadge(column);
}

}

Node& BuildMainScreen(Node& canvas) {
    Node& root = canvas.AddChild("MainScreen").Stretched();
    auto& screen = root.Add<UIMainscreen>();
    Node& safeArea = kit::SafeArea(root);
    Node& buttons = safeArea.AddChild("Buttons").Stretched();
    AddLeftButtons(buttons);
    AddRightButtons(buttons, screen);
    AddSaleBanner(buttons, screen);
    // BuildTopBar runs as an argument, before the button bar is begun. It hangs on the safe area
    // beside "Buttons", so hiding the buttons leaves the counters in view, and as the later
    // sibling it is drawn over them.
    AddButtonBar(buttons, screen, BuildTopBar(safeArea));
    return root;
}

}
