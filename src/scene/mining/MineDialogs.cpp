/*
 * Builds the mine field's dialogs: recruiting a miner, too few coins, no free miner, and the offer
 * of a boost. Each takes the kit's dialog, adds its component to the root, binds the buttons to it
 * and returns the root. The recruit and boost components also get pointers to widgets, as they
 * change or read them while the dialog is in use.
 */
#include "mining/dialogs/UIAllMinersAtWork.h"
#include "mining/dialogs/UIBoostMine.h"
#include "mining/dialogs/UINotEnoughCoins.h"
#include "mining/dialogs/UIRecruitMiner.h"
#include "scene/kit/Kit.h"
#include "scene/mining/MiningScreens.h"

namespace scene {

using namespace Tallowfen::UI;

Node& BuildRecruitDialog(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {.title = "Recruit.Title", .text = "Recruit.Desc", .picture = "picture/recruit"});
    auto& recruit = dialog.root.Add<UIRecruitMiner>();
    recruit.titleText = &dialog.title;
    recruit.descriptionText = &dialog.text;
    // One dialog serves two cases, a miner to recruit and a full crew. Both buttons are built, and
    // the component gets them with both pictures to switch between the cases.
    recruit.recruitButton =
        &dialog.AddButton("Recruit.Button", BIND(recruit, UIRecruitMiner::AddMiner), kit::Tone::Go, "video").root;
    recruit.fullCrewButton = &dialog.AddButton("Button.OK", BIND(recruit, UIRecruitMiner::ActionOnOk)).root;
    recruit.picture = &dialog.picture;
    // Taken from the picture as the dialog made it, so the component can put it back after it has
    // shown the full crew.
    recruit.spriteRecruit = dialog.picture.sprite;
    recruit.spriteFullCrew = Sprite::Load("picture/crew");
    dialog.AddClose(BIND(recruit, UIRecruitMiner::ActionClose, true));
    return dialog.root;
}

Node& BuildNotEnoughCoinsDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas, {.title = "NotEnoughCoins.Title", .text = "NotEnoughCoins.Desc", .picture = "picture/no_coins"});
    auto& shortage = dialog.root.Add<UINotEnoughCoins>();
    dialog.AddButton("NotEnoughCoins.Button", BIND(shortage, UINotEnoughCoins::ActionOpenOfferwall), kit::Tone::Go,
                     "coin");
    dialog.AddClose(BIND(shortage, UINotEnoughCoins::ActionClose, true));
    return dialog.root;
}

Node& BuildAllMinersAtWorkDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas, {.title = "AllMinersAtWork.Title", .text = "AllMinersAtWork.Desc", .picture = "picture/miners_busy"});
    auto& busy = dialog.root.Add<UIAllMinersAtWork>();
    dialog.AddButton("AllMinersAtWork.Button", BIND(busy, UIAllMinersAtWork::ActionOnOk), kit::Tone::Go, "pickaxe");
    dialog.AddClose(BIND(busy, UIAllMinersAtWork::ActionOnClose));
    return dialog.root;
}

Node& BuildBoostDialog(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "BoostMine.Title", .text = "BoostMine.Desc", .picture = "picture/boost"});
    auto& boost = dialog.root.Add<UIBoostMine>();
    boost.askAgainToggle = &kit::Checkbox(dialog.content, "AskAgain", "BoostMine.DontAskAgain", 240);
    // Both buttons get an empty action. The component has the buttons themselves, so what a tap
    // does is left to it.
    boost.boostButton = &dialog.AddButton("BoostMine.Button", {}, kit::Tone::Go, "video").button;
    boost.closeButton = &dialog.AddClose({}).button;
    return dialog.root;
}

}
