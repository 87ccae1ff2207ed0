/*
 * Puts the mining part of the game together. AddMining first adds the services that take taps and
 * run the gamble and the purchases, then builds the map with its lights, mines and camera. Last it
 * builds the panels on the canvas and hands them to the UI controller, which holds one pointer for
 * each.
 */
#include "engine/scene/Gestures.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "mining/camera/DragCamera.h"
#include "mining/camera/MainCamera.h"
#include "mining/counters/SetGoldWorldFx.h"
#include "mining/effects/ColorFlash.h"
#include "mining/effects/LightChain.h"
#include "mining/field/MineController.h"
#include "mining/gamble/GambleMineGame.h"
#include "mining/shop/IABController.h"
#include "scene/GameScene.h"
#include "scene/map/MapEffects.h"
#include "scene/map/Mountain.h"
#include "scene/mining/MiningScreens.h"
#include "scene/mining/ShopScreens.h"
#include "ui/UIController.h"

namespace scene {
namespace {

using namespace Tallowfen;

void LightUp(const LightString& string) {
    auto& chain = string.root->Add<Corvask::LightChain>();
    for (const Bulb& bulb : string.bulbs) {
        auto& flash = bulb.node->Add<Corvask::ColorFlash>();
        flash.colorA = BulbDim;
        flash.colorB = BulbBright;
        flash.duration = 0.4f;
        flash.flashParticleSystem = bulb.gleam;
        // The chain keeps the flashes in the order of the string's bulbs, so that order must
        // follow the string.
        chain.lights.push_back(&flash);
    }
}

void BuildMap(Node& map, Camera& camera) {
    // The list of strings lives as long as this loop. LightUp may therefore keep pointers to
    // components on the nodes, but none into the list.
    for (const LightString& string : BuildMountain(map)) LightUp(string);
    BuildMineField(map);
    RegisterRewardEffects();
    // BuildGameOfferChest puts its chest at the same position, so the gold bursts out there.
    Node& treasury = map.AddChild("GoldEffect").At(ChestPosition());
    treasury.Add<UI::SetGoldWorldFx>().goldFx = &BuildGoldBurst(treasury);

    PlaceCamera(camera);
    Node& cameraNode = camera.GetNode();
    cameraNode.Add<MainCamera>();
    cameraNode.Add<DragRecognizer>();
    cameraNode.Add<DragCamera>();
}

}

void AddMining(GameScene& game) {
    Node& field = game.services.AddChild("MineField");
    field.Add<TapRecognizer>();
    // The countdown above a mine has its collider on the UI layer. Without that layer in the mask,
    // a tap on the time would miss the mine.
    field.Add<MineController>().layerMask = Collider::Mine | Collider::UI;
    game.services.Add<GambleMineGame>();
    game.services.Add<IABController>();
    BuildMap(game.map, game.camera);

    // Later children of the canvas are drawn over earlier ones. The main screen comes first to lie
    // below the dialogs, and the shop comes before its result.
    game.ui.panelMainscreen = &BuildMainScreen(game.canvas);
    game.ui.panelRecruitMiner = &BuildRecruitDialog(game.canvas);
    game.ui.panelNotEnoughCoins = &BuildNotEnoughCoinsDialog(game.canvas);
    game.ui.panelAllMinersAtWork = &BuildAllMinersAtWorkDialog(game.canvas);
    game.ui.panelBoostMine = &BuildBoostDialog(game.canvas);
    game.ui.panelGambleStart = &BuildGambleIntro(game.canvas);
    game.ui.panelGambleGame = &BuildGambleGame(game.canvas);
    game.ui.panelGambleQuit = &BuildGambleQuit(game.canvas);
    game.ui.panelGambleWin = &BuildGambleWin(game.canvas);
    game.ui.panelGambleFail = &BuildGambleFail(game.canvas);
    game.ui.panelShop = &BuildShop(game.canvas);
    game.ui.panelIabResult = &BuildShopResult(game.canvas);
}

}
