/*
 * Keeps the ids of the sound table unique, with 0 standing for a row that has none. Rows are
 * addressed by group and row index, and repairs write only ids, so a list of positions stays valid
 * as long as no row is added, removed or moved. Each new id is one above the highest in the table
 * at that moment and must be written before the next is asked for.
 */
#include "Sound/AudioController.h"

namespace Tallowfen {
namespace {

using SoundPos = AudioController::SoundPos;

// The order is group by group and row by row, which decides who counts as the earlier row and
// keeps its id. The id in a position is a copy and does not follow later changes.
std::vector<SoundPos> PositionsIn(const std::vector<SoundEffectGroup>& groups) {
    std::vector<SoundPos> positions;
    for (int group = 0; group < std::ssize(groups); ++group) {
        for (int row = 0; row < std::ssize(groups[group].Sounds); ++row) {
            positions.push_back({group, row, groups[group].Sounds[row].UniqueSoundId});
        }
    }
    return positions;
}

// A template so that it serves both the const table, for reading, and the mutable one, for
// assigning.
template <class Table>
auto& IdAt(Table& groups, const SoundPos& position) {
    return groups[position.GroupIndex].Sounds[position.IndexInGroup].UniqueSoundId;
}

// Doubled braces print as single ones, so the third row of the first group reads {0;2}.
std::string Print(const SoundPos& position) {
    return fmt::format("{{{};{}}}", position.GroupIndex, position.IndexInGroup);
}

SoundEffectGroup GroupOfIds(std::string name, std::initializer_list<std::uint32_t> ids) {
    SoundEffectGroup group{std::move(name)};
    for (const std::uint32_t id : ids) group.Sounds.push_back({.UniqueSoundId = id});
    return group;
}

}

// An empty table gives 0, which makes 1 the first id handed out.
std::uint32_t AudioController::GetMaxUsedSoundId() const {
    std::uint32_t highest = 0;
    for (const SoundPos& position : PositionsIn(soundEffectGroups)) highest = std::max(highest, position.SoundId);
    return highest;
}

bool AudioController::ValideUniqueSoundIds() {
    bool assigned = false;
    for (const SoundPos& position : PositionsIn(soundEffectGroups)) {
        // Rows without an id come first. Left for the duplicate pass, several zeros would form a
        // list whose first row kept its 0.
        if (position.SoundId != 0) continue;
        // The table is scanned anew each time and so includes the id just given: 4, 0, 0 becomes
        // 4, 5, 6.
        IdAt(soundEffectGroups, position) = GetNextSoundId();
        assigned = true;
    }
    const Duplicates duplicates = GetIdDuplicates(soundEffectGroups);
    FixDuplicatedSoundIds(duplicates);
    return assigned || !duplicates.empty();
}

AudioController::Duplicates AudioController::GetIdDuplicates(
    const std::vector<SoundEffectGroup>& listOfSoundEffectGroups) {
    const std::vector<SoundPos> positions = PositionsIn(listOfSoundEffectGroups);
    Duplicates duplicates;
    for (const SoundPos& position : positions) {
        // Each row is counted against the whole list, so the work grows with the square of the
        // table.
        if (std::ranges::count(positions, position.SoundId, &SoundPos::SoundId) > 1) {
            AddDuplicate(duplicates, position.SoundId, position.GroupIndex, position.IndexInGroup);
        }
    }
    return duplicates;
}

void AudioController::AddDuplicate(Duplicates& duplicates, std::uint32_t soundId, int groupIndex, int indexInGroup) {
    auto& list = GetOrCreateListForDuplicatesBySoundId(duplicates, soundId);
    const SoundPos position{groupIndex, indexInGroup, soundId};
    // Keeps a position from being listed twice if it is added again.
    if (std::ranges::count(list, position) == 0) list.push_back(position);
}

std::vector<SoundPos>& AudioController::GetOrCreateListForDuplicatesBySoundId(Duplicates& duplicates,
                                                                              std::uint32_t soundId) {
    for (auto& list : duplicates) {
        if (std::ranges::count(list, soundId, &SoundPos::SoundId) > 0) return list;
    }
    // The new list is empty and cannot be found by its id until the caller adds a position. The
    // reference holds only until another list is added.
    return duplicates.emplace_back();
}

void AudioController::FixDuplicatedSoundIds(const Duplicates& duplicateGroups) {
    for (const auto& list : duplicateGroups) {
        // Starts at 1 because the first row of each list keeps its id.
        for (std::size_t i = 1; i < list.size(); ++i) IdAt(soundEffectGroups, list[i]) = GetNextSoundId();
    }
}

std::string AudioController::PrintList(const std::vector<SoundPos>& list) {
    std::vector<std::string> pieces;
    for (const SoundPos& position : list) pieces.push_back(Print(position));
    return Join(pieces, "; ");
}

std::string AudioController::PrintNewIdDetails(const std::vector<SoundPos>& list) const {
    std::vector<std::string> pieces;
    for (const SoundPos& position : list) {
        // Reads the id from the table and not from the position, so after a repair it shows the
        // new one.
        pieces.push_back(fmt::format("{} = [{}]", Print(position), IdAt(soundEffectGroups, position)));
    }
    return Join(pieces, "; ");
}

// The highest id is 11 and the lists come in the order 1, 2, 7, 5. The last row of "Effect"
// therefore gets 12, the second 2 of "Ui" 13, the 2 of "Hero" 14, its 7 gets 15, and the 5 of
// "Effect" 16. The second log still leads with the old id, since the positions keep it.
void AudioController::TestIdValidation() {
    soundEffectGroups = {GroupOfIds("Ui", {1, 2, 2, 4, 7, 9}), GroupOfIds("Hero", {2, 3, 5, 7, 10}),
                         GroupOfIds("Effect", {5, 8, 11, 1})};
    const Duplicates duplicates = GetIdDuplicates(soundEffectGroups);
    for (const auto& list : duplicates) Log::Info(fmt::format("{} = {{{}}}", list[0].SoundId, PrintList(list)));
    FixDuplicatedSoundIds(duplicates);
    for (const auto& list : duplicates) Log::Info(fmt::format("{} = {{{}}}", list[0].SoundId, PrintNewIdDetails(list)));
}

}
