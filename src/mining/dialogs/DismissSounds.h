#pragma once

#include "Sound/AudioLocator.h"
#include "engine/base/Random.h"

namespace Tallowfen::UI {

// A miner's grumble when the player turns an offer down.
inline void PlayDismissSound() {
    static constexpr SoundId DismissSounds[] = {SoundId::VoiceDoubt, SoundId::VoiceDisregard, SoundId::VoiceStutterNo};
    AudioLocator::GetAudio()->PlaySound(Random::Pick(DismissSounds));
}

}
