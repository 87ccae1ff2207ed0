/*
 * Turns the rows of all sound groups into the members of one enumeration and writes them as a
 * header. Rows without a name are logged and left out, and the rest keep their table order and
 * their own numbers, so duplicates pass through as they are.
 */
#include "Sound/WriteSoundIds.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/data/Files.h"

namespace Tallowfen {
namespace {

constexpr const char* Opening =
    "// Written by tallowfen-soundids from the sound table. Change the table, not this file.\n"
    "// clang-format off\n"
    "#pragma once\n"
    "#include \"engine/base/Enum.h\"\n"
    "NAMED_ENUM(SoundId,\n";
constexpr const char* Closing = ");\n";

}

bool WriteSoundIds::WriteSoundIdEnums(const std::vector<SoundEffectGroup>* soundEffectGroups,
                                      const std::filesystem::path& assetFolder) {
    if (!soundEffectGroups) {
        Log::Warning("Unable to write SoundId-Enums, given Sound-List is null!");
        return false;
    }
    std::vector<std::string> members;
    for (const SoundEffectGroup& group : *soundEffectGroups) {
        for (const SoundEffect& row : group.Sounds) {
            if (row.UniqueName.empty()) {
                Log::Warning(fmt::format("Unable to add SoundId {} to SoundId-Enums, because 'UniqueName' is null!",
                                         row.UniqueSoundId));
            } else {
                members.push_back(fmt::format("\t{} = {}", FormatEnumName(row.UniqueName), row.UniqueSoundId));
            }
        }
    }
    // Joined as text because the constant begins with a slash: the path operator / would take it
    // for a rooted path and drop the asset folder.
    const std::filesystem::path file = assetFolder.string() + FileLocationInAssets + "SoundIds.h";
    if (WriteFile(file, Opening + Join(members, ",\n") + (members.empty() ? "" : "\n") + Closing)) return true;
    Log::Warning("Unable to write " + file.string());
    return false;
}

std::string WriteSoundIds::FormatEnumName(std::string_view enumName) {
    std::string name;
    // Two separators in a row can leave an empty piece, which has no first letter to raise and is
    // skipped.
    for (const std::string& piece : Split(Replace(Replace(enumName, ".", " "), "_", " "), ' ')) {
        // The rest of a piece keeps its case, so "bigWin_loop" gives "BigWinLoop".
        if (!piece.empty()) name += ToUpper(piece.substr(0, 1)) + piece.substr(1);
    }
    return name;
}

}
