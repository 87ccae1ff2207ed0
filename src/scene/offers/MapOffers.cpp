/*
 * Puts two things on the map that lead to offers: a survey sign and a chest for game offers. Each
 * has a root with a tap recognizer and a component that gets the tap boxes and the model's parts.
 * The tap boxes are nodes of their own, so they need not match the model's shape.
 */
#include "engine/scene/Gestures.h"
#include "engine/world/Collider.h"
#include "mining/effects/ChestShakeTween.h"
#include "offers/map/StageOfferSign.h"
#include "offers/providers/FyberGamesChest.h"
#include "scene/map/Mountain.h"
#include "scene/map/Props.h"
#include "scene/offers/OfferScreens.h"

namespace scene {
namespace {

Collider& AddTapBox(Node& parent, Vec3 size, float lift, const std::string& targetName = {}) {
    // The lift is the height of the box's underside, so half the height is added to find its
    // middle. A box 2 high with a lift of 1 is centred at 2 and spans 1 to 3.
    auto& collider = parent.AddChild("TapBox").Add<Collider>(size, Vec3(0, lift + size.y / 2, 0));
    collider.targetName = targetName;
    return collider;
}

}

void BuildSurveySign(Node& map) {
    Node& root = map.AddChild("SurveySign").At(SignPosition());
    root.Add<TapRecognizer>();
    const SignParts parts = BuildSign(root);
    auto& sign = root.Add<Tallowfen::StageOfferSign>();
    sign.visuals = &parts.root;
    sign.signCollider = &AddTapBox(root, SignTapBox, SignTapLift, "Sign");
    // The second box starts where the sign's box ends, so the two touch but do not overlap, and a
    // tap can be told apart by its collider.
    sign.mineCollider = &AddTapBox(root, Vec3(1.2f), SignTapLift + SignTapBox.y);
    // MineController looks for taps on the Mine and UI layers, so the sign and the mines do not
    // share a mask.
    sign.layerMask = Collider::Default;
    sign.signMainText = &parts.mainText;
    sign.signSubText = &parts.subText;
    sign.animatedCoinImage = &parts.animatedCoin;
    sign.staticSignBackground = &parts.stillPicture;
    sign.signBackgroundMaterial = &parts.background;
    sign.colorTransition = true;
    sign.startColor = SignCalm;
    sign.endColor = SignBright;
    sign.colorAnimationDuration = 1.4f;
}

void BuildGameOfferChest(Node& map) {
    Node& root = map.AddChild("GameOfferChest").At(ChestPosition());
    root.Add<TapRecognizer>();
    auto& chest = root.Add<Corvask::FyberGamesChest>();
    chest.layerMask = Collider::Default;
    // The tap box is hidden with the chest.
    chest.chestVisual = &root.AddChild("Visual");
    chest.chestCollider = &AddTapBox(*chest.chestVisual, ChestTapBox, ChestTapLift, "Chest");

    const ChestParts parts = BuildChest(*chest.chestVisual);
    auto& shake = parts.root.Add<Corvask::ChestShakeTween>();
    shake.fx = &parts.sparkles;
    shake.minWaitTime = 3;
    shake.maxWaitTime = 6;
    // This scales the component's own strength instead of replacing it, so a change to that
    // default also changes the chest's shake.
    shake.strength *= 0.4f;
}

}
