#pragma once

#include <vector>

#include "Sound/Audio.h"

namespace Tallowfen {

struct SoundProperty {
    SoundId Id{};
    float Delay = 0;
    // Audio::OwnVolume keeps the table's volume, and 0 plays at full volume.
    float VolumeScaleOverride = 0;
};

// The sounds that a trigger plays, all of them or one at random.
class SoundList {
public:
    std::vector<SoundProperty> sounds;
    Audio::PlayMode playMode = Audio::PlayMode::PlayRandom;

    void PlaySound() const;
    static void PlaySound(const SoundProperty& sound);
};

}
