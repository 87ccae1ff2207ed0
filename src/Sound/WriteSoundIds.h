#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Sound/SoundEffect.h"

namespace Tallowfen {

// Writes the SoundId enumeration from a sound table. Names go into the file unchecked; the compiler will object.
class WriteSoundIds {
public:
    static constexpr const char* FileLocationInAssets = "/Scripts/Sound/";

    // Replaces the file. False, with a warning, without a table or when the file cannot be written.
    static bool WriteSoundIdEnums(const std::vector<SoundEffectGroup>* soundEffectGroups,
                                  const std::filesystem::path& assetFolder);
    // "fairy.fly by_01" gives "FairyFlyBy01".
    static std::string FormatEnumName(std::string_view enumName);
};

}
