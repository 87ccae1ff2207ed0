/*
 * Checks that a player keeps the account when the stored save is damaged or the program is killed
 * while saving. One fixture plays a game to fill the save, then starts from copies with one key or
 * nearly all of them spoiled. The other runs the game as a separate process on the same data
 * folder, kills it and starts again from what it left. Both end in the same check of the account
 * against the back end.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "core/GameState.h"
#include "engine/data/Files.h"
#include "robustness/RobustnessTest.h"
#include "robustness/Spoil.h"

using namespace Tallowfen;

namespace {

class SaveTest : public RobustnessTest {
protected:
    void ExpectTheAccount() {
        // The back end numbers its players, so a game that lost its account and registered again
        // would show up here as player 2.
        EXPECT_EQ(backEnd.NewestPlayer(), 1);
        EXPECT_EQ(GameState::Instance->UserIdFromServer, "1");
        EXPECT_TRUE(ServerCommunicationController::IsRegisteredOnServer());
        EXPECT_EQ(OnDevice().gold, AtBackEnd().gold);
    }
};

struct Damage {
    std::string name;
    // A missing value deletes the key.
    std::function<Json(const Json& stored)> apply;
};

// A stored text that holds a record is spoiled inside.
Damage Inside(Spoil how) {
    return {NameOf(how), [=](const Json& stored) {
                return stored.IsString() ? Json(SpoiledText(stored.AsString(), how, 0)) : Spoiled(stored, how);
            }};
}

// "OtherKind" turns a text into the number 3 and other values into their printed text, so a 5
// becomes "5". The order of the table also decides which keys a kind is tried on.
const Damage Damages[] = {
    {"Deleted", [](const Json&) { return Json(); }},
    {"Rubbish", [](const Json&) { return Json("{\"a\":[\xff%s{}"); }},
    {"OtherKind", [](const Json& stored) { return stored.IsString() ? Json(3) : Json(stored.Print()); }},
    Inside(Spoil::WrongTypes),
    Inside(Spoil::LargestInt),
    Inside(Spoil::SmallestInt),
};

class DamagedSave : public SaveTest, public testing::WithParamInterface<Damage> {
protected:
    // Tours the screens and plays 120 random actions so that many keys hold real values.
    Json WellPlayedSave() {
        StartAsNewVeteran();
        Tour();
        for (int action = 0; action < 120; ++action) PlayOnce();
        FindWayOut();
        Pass(5);
        game->Quit();
        // Later starts begin at the time this game ended, so the times in the save do not lie in
        // their future.
        options.simulatedStart = Clock::UtcNow();
        return Store::All();
    }

    // Builds a new save in which the hit keys are changed. A key whose damaged value is missing is
    // left out.
    static Json Damaged(const Json& save, const std::function<bool(const std::string& key)>& isHit) {
        Json damaged = Json::Object();
        for (const auto& [key, value] : save.Members()) {
            const Json left = isHit(key) ? GetParam().apply(value) : value;
            if (left.Exists()) damaged.Set(key, left);
        }
        return damaged;
    }
};

TEST_P(DamagedSave, StartsAndKeepsTheAccount) {
    const Json save = WellPlayedSave();
    // A start takes long, so the kinds of damage share the keys between them unless the environment says otherwise.
    const int kinds = std::size(Damages);
    // The count starts at the kind's place in the table. "OtherKind" has place 2 of six, so it
    // takes the keys at 4, 10, 16 and so on, where the sum divides by six. Over the six kinds each
    // key is thus damaged once.
    auto turn = std::ranges::find(Damages, GetParam().name, &Damage::name) - Damages;
    for (const auto& member : save.Members()) {
        if (turn++ % kinds != 0 && !FromEnvironment("TALLOWFEN_EVERY_KEY", 0)) continue;
        SCOPED_TRACE(member.first);
        StartFrom(Damaged(save, [&](const std::string& key) { return key == member.first; }));
        ExpectTheAccount();
        // Stops at the first key that fails, as more long starts would add little.
        if (HasFailure()) return;
    }

    // All keys at once, and on to the screens that read them.
    StartFrom(Damaged(save, [](const std::string& key) { return key != "AccountCopy"; }));
    // "AccountCopy" was left whole in this save, so it has to be enough to find the account again.
    ExpectTheAccount();
    Tour();
    for (int action = 0; action < FromEnvironment("TALLOWFEN_ACTIONS", 100); ++action) PlayOnce();
    ExpectUsable();
}

INSTANTIATE_TEST_SUITE_P(With, DamagedSave, testing::ValuesIn(Damages),
                         [](const auto& info) { return info.param.name; });

class KilledProcess : public SaveTest {
protected:
    // Kills the program that many microseconds after it has answered that many lines of a script that keeps saving.
    void PlayAndKill(int answers, int microseconds) {
        std::string script;
        // Its answers are more than a pipe holds, so it cannot finish before the signal comes.
        for (int round = 0; round < 3000; ++round)
            script += fmt::format("wait 0.3\nskip 200\ntap Mine:{}\ntap 270 {}\n", Roll(26), 500 + Roll(200));
        const std::string scriptFile = folder.path / "script", settingsFile = folder.path / "settings.json";
        WriteFile(scriptFile, script);
        WriteFile(settingsFile, options.settings.Print());

        int output[2];
        // Close-on-exec keeps the pipe's own ends out of the child, which gets just the copy made
        // as its standard output.
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, scriptFile.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // These strings must outlive the spawn, since the argument list below points into them.
        // The data folder is the one the test's own game uses, so the next launch finds the save
        // of the killed program.
        std::string words[] = {ShareFolder() / "../bin/tallowfen-drive", "--data=" + options.dataFolder.string(),
                               "--settings=" + settingsFile, fmt::format("--now={}", StartTime)};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, arguments[0], &files, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        // While this process held the writing end, reading would not come to an end if the child
        // died early.
        close(output[1]);

        // Reads byte by byte and counts line ends: with 2 answers it stops right after the second.
        // The end of the pipe or an error stops it too.
        for (char letter = 0; answers > 0 && read(output[0], &letter, 1) == 1;) answers -= letter == '\n';
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(output[0]);
        // A program that ended by itself was not interrupted, so the round would prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself: " << status;
    }
};

TEST_F(KilledProcess, StartsAgainWithTheAccount) {
    StartAsNewVeteran();
    for (int kill = 0; kill < FromEnvironment("TALLOWFEN_KILLS", 8) && !HasFailure(); ++kill) {
        // The game in this process must be gone before the child works on the same data folder.
        game.reset();
        // Every other one dies during its start.
        PlayAndKill(1 + Roll(kill % 2 == 0 ? 20 : 120), Roll(20'000));
        Launch();
        Pass(3);
        WaitUntilStarted();
        Pass(2);
        ExpectTheAccount();
    }
}

}
