#pragma once

#include "engine/Forward.h"
#include "engine/base/Math.h"

namespace scene {

// Hidden at first; restarting the node plays them once.
Node& BuildSparks(Node& parent);
Node& BuildExplosion(Node& mine);
Node& BuildGoldBurst(Node& parent);

// These go on while they are shown: the twinkle of gold, and the motes over a mine that waits for a miner.
Node& BuildGlint(Node& parent);
Node& BuildOrbEffect(Node& mine);

// A steady glow of that diameter.
Node& BuildHalo(Node& parent, float size, Color tint);
// Streaks that fall from `top` to the parent's origin, and the spray there.
Node& BuildWaterfall(Node& parent, Vec3 top);
// Gives off nothing until it is told to emit.
ParticleSystem& BuildGleam(Node& parent);

// Templates, drawn over the interface. The coin and the gold keep their size on the screen wherever they fly.
void BuildFlyingCoin(Node& root);
void BuildFlyingGold(Node& root);
void BuildMinerTrail(Node& root);
// Makes the first two known as "Prefabs/CoinReward_Fx" and "Prefabs/GoldReward_Fx".
void RegisterRewardEffects();

}
