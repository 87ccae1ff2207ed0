#pragma once

#include <filesystem>
#include <string>

#include "engine/Forward.h"
#include "engine/base/Math.h"

inline namespace engine {

enum class RuntimePlatform { Android, Ios, Unknown };

// What the game may know and ask of the program that runs it.
class Application {
public:
    static RuntimePlatform Platform();
    static bool IsDebugBuild();
    // The development environment: a debug build started with --editor.
    static bool IsEditor();
    // The device's locale, such as "de-DE".
    static std::string Locale();
    // The app's private storage.
    static std::filesystem::path DataFolder();
    // In pixels.
    static Vec2 ScreenSize();
    static Node& Root();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Something of the system's lies over the game, as another app would on a phone. The game is told that it is
    // paused and stands still; only nodes marked runsWhileCovered go on. Takes effect at the end of the frame.
    static void SetCovered(bool covered);
    static bool IsCovered();
    // Takes effect at the end of the frame.
    static void Quit();
};

}
