#pragma once

#include "engine/Engine.h"

namespace Corvask {

// Flashes the mesh on its node from one colour to another and back, with one particle each time.
class ColorFlash : public Component {
public:
    Color colorA, colorB;
    // Of, and before, each half of the flash.
    float duration = 2;
    float delay = 0;
    ParticleSystem* flashParticleSystem = nullptr;
    AnimationCurve curve;

    void StartFlash();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFadeToColorBCompleted();
    Tween FadeBetween(Color from, Color to);

    Material* material = nullptr;
};

}
