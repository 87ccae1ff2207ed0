/*
 * Runs the built programs through a shell in a temporary folder and judges them by exit status, by
 * their output and error lines, and by what they leave on disk. Run feeds the input from a file
 * and collects both streams in files, which a command may itself read while it runs.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/data/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Sprite.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;

// The programs as a script meets them: options in, lines out.
struct Programs : testing::Test {
    TempFolder folder;
    std::string output, errors;

    int Run(const std::string& commandLine, const std::string& input = "") {
        WriteFile(folder.path / "in", input);
        // The command follows a PATH assignment, so it may open with more variables of its own.
        // The status comes from std::system and is 0 only when the command exits with 0.
        const int status = std::system(fmt::format("cd '{}' && PATH='{}/../bin':$PATH {} <in >out 2>err",
                                                   folder.path.string(), ShareFolder().string(), commandLine)
                                           .c_str());
        output = Trim(*ReadFile(folder.path / "out"));
        errors = Trim(*ReadFile(folder.path / "err"));
        return status;
    }
};

TEST_F(Programs, BadInputGivesOneLineAndAFailure) {
    WriteFile(folder.path / "broken.json", "{\"TimeUrl\": ");
    // Stays open through the loop, so the folder is in use when one of the cases asks for it.
    const Runtime otherGame({.dataFolder = folder.path / "taken"});
    for (const auto& [options, complaint] :
         std::map<std::string, std::string>{{"--data d --colour red", "--colour"},
                                            {"--data d --size big", "--size"},
                                            {"--data d --settings broken.json", "broken.json"},
                                            {"--data broken.json/d", "cannot write to the data folder"},
                                            {"--data taken", "another game"}}) {
        EXPECT_NE(Run("tallowfen " + options), 0);
        EXPECT_THAT(errors, HasSubstr(complaint));
        EXPECT_EQ(Split(errors, '\n').size(), 1) << errors;
    }
}

TEST_F(Programs, TheGameDrawsUntilASignalAndThenSaves) {
    // The game runs in the background until its error output, which Run sends to the file err,
    // holds the awaited words. Then kill sends SIGTERM and wait passes on the game's own exit
    // status. The timeout ends a run that does not get that far.
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 120 sh -c 'tallowfen --data d & "
                  "until grep -q \"not possible\" err; do sleep 0.1; done; kill $!; wait $!'"),
              0)
        << errors;
    const Runtime saved({.dataFolder = folder.path / "d"});
    EXPECT_TRUE(Store::HasKey("Mines"));
}

TEST_F(Programs, TheDriveAnswersEachLineWithALine) {
    ASSERT_EQ(
        Run("tallowfen-drive --data d --size 270x480",
            "wait 5\nlook\ntap Nothing\nwait x\ndance\ntap UIPrivacyPolicy.ActionAccept\nstore\ncalls\nshot a.png\n"),
        0)
        << errors;
    std::vector<Json> answers;
    std::string oks;
    // One letter for each answer: the tap on a missing target, the bad number and the unknown
    // command fail, and the lines after them are still carried out.
    for (const auto& line : Split(output, '\n')) oks += answers.emplace_back(Json::Parse(line)).Flag("ok") ? 'y' : 'n';
    ASSERT_EQ(oks, "yynnnyyyy") << output;
    EXPECT_EQ(answers[1].String("screen"), "PrivacyPolicy");
    EXPECT_EQ(answers[1]["mines"].Items().size(), 51);
    EXPECT_EQ(answers[6]["store"].Int("AgreedPrivacyPolicyVersion"), 1);
    EXPECT_TRUE(answers[7]["calls"].At(0).Has("service"));
    EXPECT_EQ(Sprite::Decode(*ReadFile(folder.path / "a.png")).Size(), Vec2(270, 480));
}

}
