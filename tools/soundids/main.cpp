/*
 * Generates the header of sound ids from the sound table, but only if the table's ids pass
 * unchanged. Otherwise it prints the ids to enter by hand and fails without writing the header.
 */
#include <iostream>

#include "Sound/AudioController.h"
#include "Sound/WriteSoundIds.h"
#include "scene/core/SoundTable.h"

namespace {

using namespace Tallowfen;

// The table is source code, so a new id has to be typed in by hand.
void ReportNewIds(const std::vector<SoundEffectGroup>& mended) {
    // A fresh copy of the table serves as the reference. Rows are matched by position, so mending
    // may change ids but not the order or number of rows.
    const std::vector<SoundEffectGroup> written = scene::SoundTable();
    for (std::size_t group = 0; group < mended.size(); ++group) {
        for (std::size_t index = 0; index < mended[group].Sounds.size(); ++index) {
            const SoundEffect& row = mended[group].Sounds[index];
            if (row.UniqueSoundId == written[group].Sounds[index].UniqueSoundId) continue;
            std::cerr << "In the sound table, give " << row.UniqueName << " the id " << row.UniqueSoundId << ".\n";
        }
    }
}

}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: tallowfen-soundids FOLDER\nWrites Scripts/Sound/SoundIds.h there from the sound table.\n";
        return 2;
    }
    AudioController audio;
    audio.soundEffectGroups = scene::SoundTable();
    // True stops the run here, so the header never holds ids that differ from the table's.
    if (audio.ValideUniqueSoundIds()) {
        ReportNewIds(audio.soundEffectGroups);
        return 1;
    }
    return WriteSoundIds::WriteSoundIdEnums(audio.GetSoundEffectGroupList(), argv[1]) ? 0 : 1;
}
