/*
 * Sets up a game from the command line, then reads commands from standard input and prints one
 * JSON answer a line until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Options.h"
#include "drive/Drive.h"
#include "engine/data/Files.h"
#include "sandbox/Sandbox.h"

namespace {

Json ReadPreset(const std::string& file) {
    // Without a file the preset has no members and nothing is stored.
    if (file.empty()) return {};
    Json preset = Json::Parse(ReadFile(file).value_or(""));
    if (!preset.IsObject()) throw std::runtime_error("the preset " + file + " is not a readable JSON object");
    return preset;
}

}

int main(int argc, char** argv) {
    return RunProgram("tallowfen-drive", [&] {
        std::uint64_t seed = 1;
        // The real time is only the default. Giving both a seed and a start time keeps chance and
        // clock the same from run to run.
        std::int64_t now = ToUnixSeconds(Clock::UtcNow());
        std::string presetFile;
        auto options =
            ReadOptions(argc, argv, "Plays Tallowfen without a window, a command a line", [&](CLI::App& app) {
                app.add_option("--seed", seed, "Decides all chance");
                app.add_option("--now", now, "The device's clock at the start")->type_name("UNIX_SECONDS");
                app.add_option("--preset", presetFile, "Stored keys to write before the start")->type_name("FILE");
            });
        if (!options) return;
        options->seed = seed;
        options->simulatedStart = FromUnixSeconds(now);
        const Json preset = ReadPreset(presetFile);

        // Declared outside the condition so that the sandbox lives as long as the drive, which is
        // destroyed before it. It is started only when no settings exist.
        std::optional<sandbox::Sandbox> backEnd;
        if (!options->settings.Exists())
            options->settings = Json::Parse(backEnd.emplace(options->dataFolder / "sandbox").SettingsJson());

        Drive drive(*options, preset);
        for (std::string line; std::getline(std::cin, line);)
            if (!Trim(line).empty()) std::cout << drive.Execute(line).Print() << std::endl;
        drive.Quit();
    });
}
