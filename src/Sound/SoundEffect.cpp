/*
 * Describes a sound row as text and tells whether it may play again yet.
 */
#include "Sound/SoundEffect.h"

#include <fmt/core.h>

#include "Sound/SoundIds.h"
#include "engine/base/Clock.h"

namespace Tallowfen {

std::string SoundEffect::GetDetails() const {
    return fmt::format("UniqueName: {}\nUniqueSoundId: {}({}\nSoundType: {}\n", UniqueName, UniqueSoundId,
                       NameOf(static_cast<SoundId>(UniqueSoundId)), NameOf(Type));
}

bool SoundEffect::MinReplayTimePassed(float minTimeBetweenPlays) const {
    // A row that has never played passes. With a minimum of 0.5, one played at 10.0 fails at 10.25
    // and passes at 10.5.
    return !LastPlayTime || Clock::Elapsed() - *LastPlayTime >= minTimeBetweenPlays;
}

}
