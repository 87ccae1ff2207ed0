#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace SoundGen {

struct Clip {
    // As the sound table names it: below the sounds folder, without an extension.
    std::string path;
    Signal signal;
};

std::vector<Clip> EffectClips();
std::vector<Clip> VoiceClips();
std::vector<Clip> MusicClips();

}
