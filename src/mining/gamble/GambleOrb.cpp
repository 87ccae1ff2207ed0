/*
 * Tints the material of one mine between toColor and white while that mine's gamble game runs, and
 * sets the pace of the cycle from the hit count. The start event carries a mine id and the hit
 * event does not, so mineActive remembers whether the hits concern this orb.
 */
#include "mining/gamble/GambleOrb.h"

#include "core/Balancing.h"
#include "engine/world/Material.h"
#include "mining/field/Mine.h"
#include "mining/gamble/GambleMineGame.h"

namespace Tallowfen {

void GambleOrb::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnGameStarted, &GambleOrb::HandleOnGameStarted);
    ListenWhileEnabled(GambleMineGame::OnGameFinished, &GambleOrb::ResetColor);
    ListenWhileEnabled(GambleMineGame::OnHitMine, &GambleOrb::HandleOnHitMine);
    ResetColor();
}

void GambleOrb::HandleOnGameStarted(Vec3, int mineId) {
    if (mineId != mine->Id) return;
    ResetColor();
    mineActive = true;
    mineMaterial->color = toColor;
    glowTween =
        Tween::Tint(*mineMaterial, Color::White(), 1.5f).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void GambleOrb::HandleOnHitMine(int hitCount) {
    if (mineActive) glowTween.SetTimeScale(Balancing::Instance->GambleMineSetup().SpeedAfter(hitCount));
}

void GambleOrb::ResetColor() {
    mineActive = false;
    // The endless tween must end before the white is set, or it would go on tinting over it.
    Tween::KillAll(*mineMaterial);
    mineMaterial->color = Color::White();
}

}
