#pragma once

#include "Sound/Audio.h"

namespace Tallowfen {

// Where the game finds its sound service: AudioLocator::GetAudio()->PlaySound(SoundId::Button).
class AudioLocator {
public:
    // Never null: while no service is registered, it is one that does nothing.
    static Audio* GetAudio();
    // Null is refused, and the previous service stays.
    static void Provide(Audio* service);

private:
    static inline Handle<Audio> SERVICE;
};

}
