#pragma once

#include <vector>

#include "Sound/SoundEffect.h"

namespace scene {

// Every sound of the game. After adding or renaming one, build the target "sound-ids".
std::vector<Tallowfen::SoundEffectGroup> SoundTable();

}
