/*
 * Sends one random entry or the whole list to the current sound service, with each entry's own
 * delay and volume.
 */
#include "Sound/SoundList.h"

#include "Sound/AudioLocator.h"
#include "engine/base/Random.h"

namespace Tallowfen {

void SoundList::PlaySound() const {
    // An empty list stays silent, and Random::Pick is never asked to choose from nothing.
    if (sounds.empty()) return;
    if (playMode == Audio::PlayMode::PlayRandom) PlaySound(Random::Pick(sounds));
    if (playMode == Audio::PlayMode::PlayAll) {
        for (const SoundProperty& sound : sounds) PlaySound(sound);
    }
}

void SoundList::PlaySound(const SoundProperty& sound) {
    if (sound.Delay > 0) {
        AudioLocator::GetAudio()->PlayDelayedSound(sound.Id, sound.Delay, sound.VolumeScaleOverride);
    } else {
        AudioLocator::GetAudio()->PlaySound(sound.Id, sound.VolumeScaleOverride);
    }
}

}
