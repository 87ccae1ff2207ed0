#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace Tallowfen {

// One row of the sound table.
struct SoundEffect {
    // Which source plays the row.
    NESTED_ENUM(SoundType, Effect, Ui, MainMusic, Voices);

    std::string UniqueName;
    // 0 until one is assigned.
    std::uint32_t UniqueSoundId = 0;
    SoundType Type = SoundType::Effect;
    bool PreCacheSound = false;
    float PlayProbability = 1;
    float VolumeScale = 1;
    std::string Path;
    // In seconds since the start.
    std::optional<double> LastPlayTime;

    std::string GetDetails() const;
    bool MinReplayTimePassed(float minTimeBetweenPlays) const;
};

struct SoundEffectGroup {
    std::string GroupName;
    std::vector<SoundEffect> Sounds;
};

}
