/*
 * Holds the sound table, the clips on disk and the generated enum against one another. The first
 * test reads the samples of each row's wave file, the second regenerates the enum and compares it
 * with the one compiled in. The rest check how names are formed and how an AudioController repairs
 * its unique ids.
 */
#include "scene/core/SoundTable.h"

#include <gmock/gmock.h>

#include "Sound/AudioController.h"
#include "Sound/WriteSoundIds.h"
#include "engine/data/Files.h"
#include "support/TempFolder.h"

using namespace Tallowfen;
using namespace testing;

namespace {

std::vector<std::int16_t> SamplesOf(const SoundEffect& row) {
    constexpr std::size_t HeaderSize = 44;
    // The samples start after a 44-byte header and are read as 16-bit values in the machine's byte
    // order.
    const std::string bytes = ReadFile(ShareFolder() / "sounds" / (row.Path + ".wav")).value().substr(HeaderSize);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST(SoundTable, EveryIdHasAClipOfItsOwnThatIsAudibleAndDoesNotClick) {
    std::set<std::vector<std::int16_t>> clips;
    for (const SoundEffectGroup& group : scene::SoundTable()) {
        for (const SoundEffect& row : group.Sounds) {
            SCOPED_TRACE(row.UniqueName);
            const auto samples = SamplesOf(row);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // Negation and the unary plus both give int, so a lowest sample of -32768 becomes
            // 32768 without overflowing and both arguments have one type.
            EXPECT_THAT(std::max(-lowest, +highest), AllOf(Gt(10000), Lt(30000)));
            // The theme's end runs into its start; every other clip begins and ends at rest.
            const bool loops = row.Type == SoundEffect::SoundType::MainMusic;
            EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, 30);
            if (!loops) {
                EXPECT_EQ(samples.front(), 0);
            }
            clips.insert(samples);
        }
    }
    // Equal sample sequences fall together in the set, so two ids with the same clip make the
    // count too small.
    EXPECT_EQ(clips.size(), EnumValues<SoundId>().size());
}

TEST(SoundTable, TheGeneratedIdsAreCurrent) {
    const TempFolder folder;
    const auto table = scene::SoundTable();
    ASSERT_TRUE(WriteSoundIds::WriteSoundIdEnums(&table, folder.path));

    std::string members;
    for (const EnumEntry& entry : EnumEntries<SoundId>())
        members += fmt::format(",\n\t{} = {}", entry.name, entry.value);
    EXPECT_THAT(ReadFile(folder.path / "Scripts/Sound/SoundIds.h").value(),
                EndsWith("NAMED_ENUM(SoundId" + members + "\n);\n"))
        << "Build the target sound-ids.";
}

TEST(SoundTable, NamesBecomeMemberNames) {
    EXPECT_EQ(WriteSoundIds::FormatEnumName("voice yoopeee_1"), "VoiceYoopeee1");
    EXPECT_EQ(WriteSoundIds::FormatEnumName("fairy.fly..by.01"), "FairyFlyBy01");
}

TEST(SoundTable, MissingAndSharedIdsAreReplacedAndTheFirstRowKeepsIts) {
    AudioController audio;
    audio.soundEffectGroups = {{"A", {{.UniqueSoundId = 3}, {}, {.UniqueSoundId = 3}, {}}}};
    EXPECT_TRUE(audio.ValideUniqueSoundIds());
    const auto id = [](std::uint32_t value) { return Field(&SoundEffect::UniqueSoundId, value); };
    // The two rows without an id take 4 and 5, next above the highest in use, and the second 3
    // moves to 6.
    EXPECT_THAT(audio.soundEffectGroups[0].Sounds, ElementsAre(id(3), id(4), id(6), id(5)));
    EXPECT_FALSE(audio.ValideUniqueSoundIds());

    std::vector<std::string> lines;
    const Subscription heard = Log::OnMessage.Subscribe([&](auto, std::string_view line) { lines.emplace_back(line); });
    audio.TestIdValidation();
    // Stops the test on any other count, as index 7 below could reach past the end.
    ASSERT_THAT(lines, SizeIs(8));
    EXPECT_EQ(lines[1], "2 = {{0;1}; {0;2}; {1;0}}");
    EXPECT_EQ(lines[7], "5 = {{1;2} = [5]; {2;0} = [16]}");
}

}
