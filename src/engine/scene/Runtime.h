#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Clock.h"
#include "engine/data/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"

inline namespace engine {

struct RuntimeOptions {
    // Without a folder the store lives in memory alone.
    std::filesystem::path dataFolder;
    Json settings;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string locale = "en-US";
    Vec2 screenSize{540, 960};
    bool editor = false;
    AudioOutput::Kind audio = AudioOutput::Kind::None;
    std::optional<std::uint64_t> seed;
    // Puts the device's clock on simulated time.
    std::optional<DateTime> simulatedStart;
};

// One run of the game, from its start to its end. A process has one at a time. Destroying it without Quit is like
// being killed: the store keeps what the last frame wrote, and nobody is told.
class Runtime {
public:
    // Throws when the data folder cannot be written or another game is using it.
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // One frame, without drawing: input, starts, updates, delayed calls, routines, tweens, late updates, destruction.
    void Step(double seconds);
    // Frames at the target rate for that long.
    void Run(double seconds);

    // In the background the game is paused and frames do nothing.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const;
    void SetScreenSize(Vec2 pixels);

    bool IsQuitRequested() const;
    // Tells the game, which saves.
    void Quit();
};

}
