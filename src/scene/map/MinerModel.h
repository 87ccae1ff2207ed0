#pragma once

#include "engine/Forward.h"

namespace scene {

struct MinerParts {
    // Carries the animator.
    Node& root;
    // Raises the events "AxeHit", "RockDebrits" and "MinerVoice".
    Animator& animator;
    // Hidden at first; restarting it lets sparks fly where the pickaxe lands.
    Node& sparks;
};

// Both stand beside their parent's origin and strike at it. The first loops the state "Mining"; the second waits in
// "Idle" and strikes once on the trigger "HitMine".
MinerParts BuildMiner(Node& mine);
MinerParts BuildGambleMiner(Node& mine);

// A template: a cheering miner who faces the camera and is drawn over the interface. At this distance from the camera
// he takes a third of the screen's height.
void BuildFlyingMiner(Node& root);
inline constexpr float FlyingMinerDistance = 4;

}
