/*
 * Turns the command line into runtime options, with defaults taken from the environment, and runs
 * a program's body behind one error handler. ReadOptions catches only the request for help; bad
 * arguments, a bad size or a lacking home folder leave it as exceptions, which RunProgram prints
 * and turns into exit code 1.
 */
#include "app/Options.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"

namespace {

std::filesystem::path UserDataFolder() {
    const char* shared = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // A variable that is set but empty counts as not set.
    if (shared && *shared) return std::filesystem::path(shared) / "tallowfen";
    if (home && *home) return std::filesystem::path(home) / ".local/share/tallowfen";
    throw std::runtime_error("there is no home folder; name a data folder with --data");
}

std::string SystemLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    // A language without a country falls back too, so a bare "de" gives "en-US".
    if (!locale || !locale->language || !locale->country) return "en-US";
    return fmt::format("{}-{}", locale->language, locale->country);
}

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A wrong number of parts, or a part that is no integer, counts as 0, so the range check below
    // refuses it along with sizes that are too small.
    const auto side = [&](std::size_t i) { return sides.size() == 2 ? ParseInteger(sides[i]).value_or(0) : 0; };
    if (std::min(side(0), side(1)) < 100 || std::max(side(0), side(1)) > 4096)
        throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 100 to 4096, such as 540x960");
    return {side(0), side(1)};
}

}

std::optional<RuntimeOptions> ReadOptions(int argc, char** argv, const char* description,
                                          const std::function<void(CLI::App&)>& addMore) {
    RuntimeOptions options{.locale = SystemLocale()};
    std::string settings, data, platform = "android", size = "540x960";
    CLI::App app(description);
    app.add_option("--settings", settings, "The addresses, ids and keys of a deployment")->type_name("FILE");
    app.add_option("--data", data, "Where the save is kept")->type_name("DIR");
    app.add_option("--platform", platform, "Which phone to behave as")->check(CLI::IsMember({"android", "ios"}));
    app.add_option("--locale", options.locale, "Language and region, such as de-DE");
    app.add_option("--size", size, "The screen in pixels")->capture_default_str();
    if (Application::IsDebugBuild()) app.add_flag("--editor", options.editor, "Use the development switches");
    // Runs before the parse, so variables that the added options are bound to must still exist
    // when parse fills them.
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CLI11's exit prints the help and returns a code; it does not end the process.
        app.exit(help);
        return std::nullopt;
    }

    options.platform = platform == "ios" ? RuntimePlatform::Ios : RuntimePlatform::Android;
    options.screenSize = ParseSize(size);
    // The home folder is looked up only without --data, so a system that has none can still run
    // with a folder named.
    options.dataFolder = data.empty() ? UserDataFolder() : std::filesystem::path(data);
    if (!settings.empty()) options.settings = Settings::Read(settings);
    return options;
}

int RunProgram(const char* name, const std::function<void()>& program) {
    try {
        program();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}
