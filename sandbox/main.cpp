#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "sandbox/Sandbox.h"

namespace {

// Whoever waits for the file never sees half of it.
void WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path draft = file.string() + ".part";
    std::ofstream out(draft);
    out << text << '\n';
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

}

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string settingsFile;
    int port = 0;

    CLI::App app("A local back end for Tallowfen. It listens on loopback only and pays no real money.");
    app.add_option("--data", dataFolder, "Folder for the accounts")->required();
    app.add_option("--port", port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--settings-out", settingsFile, "File to write the settings that point a game at this sandbox");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sandbox::Sandbox server(dataFolder, port);
    if (!settingsFile.empty()) WriteAtomically(settingsFile, server.SettingsJson());
    std::cout << "Listening on " << server.BaseUrl() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "tallowfen-sandbox: " << error.what() << '\n';
    return 1;
}
