#pragma once

#include "Sound/SoundList.h"

namespace Tallowfen {

// Plays its list every time it is enabled.
class PlaySoundOnEnable : public Component, public SoundList {
    void OnEnable() override { PlaySound(); }
};

}
