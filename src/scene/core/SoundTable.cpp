/*
 * Builds the table of sounds from short rows, in one group for each type. The group lends its rows
 * their type and their folder, so a row holds just a name, an id, a volume and, if wanted, the
 * mark for caching ahead.
 */
#include "scene/core/SoundTable.h"

namespace scene {
namespace {

using Tallowfen::SoundEffectGroup;
using SoundType = Tallowfen::SoundEffect::SoundType;

// Stands in a row in place of a bare true, so that the last column explains itself.
constexpr bool PreCached = true;

struct Row {
    std::string name;
    std::uint32_t id;
    float volume;
    // A row that leaves this out is not cached ahead. Only Button, PayCoins and PayGold ask for
    // it.
    bool preCached = false;
};

// A group's clips lie in a folder of its name.
SoundEffectGroup Group(const std::string& name, SoundType type, std::initializer_list<Row> rows) {
    SoundEffectGroup group{name};
    for (const Row& row : rows) {
        // The fields must be named in the order in which the sound type declares them. The path
        // joins both names: MainTheme in Music becomes "Music/MainTheme", the same path that
        // AddSound loads. Renaming a group or a row therefore means moving or renaming its clips.
        group.Sounds.push_back({.UniqueName = row.name,
                                .UniqueSoundId = row.id,
                                .Type = type,
                                .PreCacheSound = row.preCached,
                                .VolumeScale = row.volume,
                                .Path = name + "/" + row.name});
    }
    return group;
}

}

std::vector<SoundEffectGroup> SoundTable() {
    // Ids are unique across the groups and not tied to a row's place, so rows can be moved without
    // renumbering. A new sound takes a number that no other row has; the highest here is 33.
    return {
        Group("Music", SoundType::MainMusic,
              {
                  {"MainTheme", 1, 0.9f},
              }),
        Group("Effects", SoundType::Effect,
              {
                  {"AxeImpact1", 2, 0.75f},
                  {"AxeImpact2", 3, 0.75f},
                  {"AxeImpact3", 10, 0.75f},
                  {"Rocks1", 6, 0.75f},
                  {"Rocks2", 7, 0.75f},
                  {"Rocks3", 8, 0.75f},
                  {"Rocks4", 9, 0.75f},
              }),
        Group("Ui", SoundType::Ui,
              {
                  {"Button", 4, 0.35f, PreCached},
                  {"PayCoins", 21, 0.45f, PreCached},
                  {"PayGold", 27, 0.5f, PreCached},
                  {"WheelSpinVar1", 28, 0.5f},
                  {"WheelSpinVar2", 29, 0.5f},
                  {"WheelSpinVar3", 30, 0.5f},
                  {"RewardAppear", 31, 0.55f},
                  {"FairyFlyBy01", 32, 0.3f},
                  {"FairyFlyBy02", 33, 0.3f},
              }),
        Group("Voices", SoundType::Voices,
              {
                  {"VoiceYipee", 11, 0.7f},
                  {"VoiceYoopeee1", 12, 0.7f},
                  {"VoiceYoopeee2", 13, 0.7f},
                  {"VoiceYoopeee3", 14, 0.7f},
                  {"VoiceYoopeee4", 15, 0.7f},
                  {"VoiceYoopeee5", 16, 0.7f},
                  {"VoiceBoost", 17, 1},
                  {"VoiceAgree", 18, 1},
                  {"VoiceHello", 19, 1},
                  {"VoiceRealize3", 20, 1},
                  {"VoiceRealize1", 22, 1},
                  {"VoiceRealize2", 23, 1},
                  {"VoiceDisregard", 24, 1},
                  {"VoiceDoubt", 25, 1},
                  {"VoiceStutterNo", 26, 1},
              }),
    };
}

}
