/*
 * Tints the material from colorA to colorB and, when that half completes, back again. A new flash
 * first kills the tweens on the material, so it replaces a running one. Without a MeshRenderer
 * only the particle is emitted.
 */
#include "mining/effects/ColorFlash.h"

#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace Corvask {

void ColorFlash::OnCreate() {
    if (auto* renderer = GetNode().Get<MeshRenderer>()) material = &renderer->material;
}

void ColorFlash::OnDisable() {
    if (material) Tween::KillAll(*material);
}

void ColorFlash::StartFlash() {
    if (flashParticleSystem) flashParticleSystem->Emit(1);
    if (!material) return;
    Tween::KillAll(*material);
    FadeBetween(colorA, colorB).OnComplete(Guarded(&ColorFlash::OnFadeToColorBCompleted));
}

void ColorFlash::OnFadeToColorBCompleted() {
    FadeBetween(colorB, colorA);
}

Tween ColorFlash::FadeBetween(Color from, Color to) {
    // Set before the tween's delay, so the starting colour already shows while the tween waits.
    material->color = from;
    return Tween::Tint(*material, to, duration).Delay(delay).Ease(curve);
}

}
