/*
 * Builds the mines of the map. BuildMine is registered as a template, and every slot gets a
 * SpawnMine with its id. A mine is made with the parts for all its states at once, and its Mine
 * component gets pointers to them.
 */
#include "engine/scene/Templates.h"
#include "engine/world/Collider.h"
#include "mining/field/LookAtCamera.h"
#include "mining/field/Mine.h"
#include "mining/field/MineController.h"
#include "mining/field/MinerAnimationEvents.h"
#include "mining/field/SpawnMine.h"
#include "mining/field/UIMineBoost.h"
#include "mining/gamble/GambleOrb.h"
#include "scene/map/MapEffects.h"
#include "scene/map/MinerModel.h"
#include "scene/map/Mountain.h"
#include "scene/map/Props.h"
#include "scene/mining/MiningScreens.h"
#include "tutorial/UITutorialArrow.h"

namespace scene {
namespace {

using namespace Tallowfen;

// The ids start at 0, so maxMineId has to be the number of slots, one more than the highest id.
// Adding a slot on one side alone stops the build here.
static_assert(MineSlotCount == MineController::maxMineId);

Node& WithSounds(const MinerParts& miner) {
    miner.root.Add<MinerAnimationEvents>().particleEffect = &miner.sparks;
    return miner.root;
}

Node& AddOrb(Node& root, Mine& mine) {
    const OrbParts parts = BuildGambleOrb(root);
    auto& orb = parts.root.Add<GambleOrb>();
    orb.mine = &mine;
    orb.mineMaterial = &parts.material;
    orb.toColor = OrbGlow;
    return parts.root;
}

UI::UIMineBoost& AddCountdown(Node& root) {
    const CountdownParts parts = BuildCountdown(root);
    parts.root.Add<LookAtCamera>();
    // A tap on the time is a tap on its mine.
    parts.root.Add<Collider>(CountdownSize, CountdownOffset).layer = Collider::UI;
    auto& countdown = parts.root.Add<UI::UIMineBoost>();
    countdown.timerText = &parts.time;
    return countdown;
}

Node& AddArrow(Node& root) {
    const ArrowParts parts = BuildPointerArrow(root);
    auto& arrow = parts.arrow.Add<UITutorialArrow>();
    arrow.isWorldUI = arrow.killOnDisable = true;
    // The component sits on the inner arrow, but the root is what gets hidden and returned, so the
    // mine has to show the root.
    parts.root.SetActive(false);
    return parts.root;
}

void BuildMine(Node& root) {
    // A collider is centred on its offset, so half the height lifts the box onto the ground. One 2
    // high would span 0 to 2 and not -1 to 1.
    root.Add<Collider>(MineTapBox, Vec3(0, MineTapBox.y / 2, 0)).layer = Collider::Mine;
    auto& mine = root.Add<Mine>();
    mine.Stones = &BuildStones(root);
    mine.Gold = &BuildGoldHeap(root);
    // The orb points back to its mine, so the Mine component has to be there before this part is
    // built.
    mine.GambleOrb = &AddOrb(root, mine);
    mine.Miner = &WithSounds(BuildMiner(root));
    mine.GambleMiner = &WithSounds(BuildGambleMiner(root));
    mine.OrbFx = &BuildOrbEffect(root);
    mine.OrbFx->SetActive(false);
    mine.explosionFx = &BuildExplosion(root);
    mine.uiMineBoost = &AddCountdown(root);
    mine.tutorialArrow = &AddArrow(root);
}

}

void BuildMineField(Node& map) {
    // The template is registered before the first slot is made, so that it is there when a
    // SpawnMine asks for it.
    Templates::Register(SpawnMine::TemplatePath, BuildMine);
    Node& field = map.AddChild("Slots");
    for (int id = 0; id < MineSlotCount; ++id) field.AddChild("Slot").At(MineSlotPosition(id)).Add<SpawnMine>().Id = id;
}

}
