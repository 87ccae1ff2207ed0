/*
 * Runs one game from the opening of its data folder to its end, and fixes the order of work within
 * a frame. Step delivers network results and input before the updates, then runs delayed calls,
 * routines and tweens, so late updates see where all of these have left the scene. Application and
 * Runtime share one AppState. A wish for a cover is noted there and taken up at the end of a
 * frame, while a wish to quit just sets a flag for the caller of Step to ask about.
 */
#include "engine/scene/Runtime.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/data/FeedWorker.h"
#include "engine/net/Http.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/PictureWorker.h"

inline namespace engine {
namespace {

// Held for the whole run. The system lets go of it when the process dies, however that happens.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // It holds the player's account, e-mail and device ids.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        // The lock counts, not the file, so one left behind stops nobody. O_CLOEXEC keeps a
        // program started from here from inheriting the descriptor and with it the lock.
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0) throw std::runtime_error("cannot write to the data folder " + folder.string());
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
        // By hand, since the destructor does not run when the constructor throws.
        close(descriptor);
        throw std::runtime_error("another game is already using the data folder " + folder.string());
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

struct AppState {
    RuntimeOptions options;
    std::unique_ptr<FolderLock> lock;
    int targetFrameRate = 30;
    bool inBackground = false, covered = false, wantsCover = false, paused = false, quitRequested = false;
};
PerRun<AppState> app;

// The game hears of one pause, however the background and a cover overlap.
void SyncPause() {
    const bool paused = app->inBackground || app->covered;
    if (std::exchange(app->paused, paused) != paused) Scheduler::NotifyPause(paused);
    // Also reached when the pause is unchanged, so Step commits at the end of each frame in the
    // foreground, after any pause handlers have run.
    Store::Commit();
}

}

Runtime::Runtime(RuntimeOptions options) {
    try {
        if (!options.dataFolder.empty()) {
            app->lock = std::make_unique<FolderLock>(options.dataFolder);
            Store::Open(options.dataFolder / "save.db");
        }
    } catch (...) {
        // The destructor does not run after a throw here, so what has been set up so far is reset
        // by hand.
        ResetPerRunState();
        throw;
    }
    if (options.seed) Random::Seed(*options.seed);
    if (options.simulatedStart) Clock::Simulate(*options.simulatedStart);
    Settings::Use(options.settings);
    Localization::SetLanguageCode(options.locale);
    AudioOutput::Open(options.audio);
    // Moved only now, since the lines above still read from it.
    app->options = std::move(options);
    Scheduler::Begin();
}

Runtime::~Runtime() {
    Scheduler::End();
    ResetPerRunState();
}

void Runtime::Step(double seconds) {
    Http::Pump();
    // Input stays queued meanwhile, and a change of cover waits for the next full step.
    if (app->inBackground) return Clock::Skip(FromSeconds(seconds));

    Clock::BeginFrame(seconds);
    Scheduler::BeginFrame();
    Input::BeginFrame();
    PictureWorker::BeginFrame();
    FeedWorker::BeginFrame();
    Scheduler::RunUpdates();
    Scheduler::RunDelayedCalls(seconds);
    Scheduler::RunRoutines(seconds);
    Tween::AdvanceAll(static_cast<float>(seconds));
    Scheduler::RunLateUpdates();
    Scheduler::EndFrame();
    // Taken up here so that IsCovered gives one answer throughout the frame's work.
    app->covered = app->wantsCover;
    SyncPause();
    // Requests made in this frame leave now rather than a frame later.
    Http::Pump();
}

void Runtime::Run(double seconds) {
    while (seconds > 1e-6) {
        // At 30 frames a second, 0.05 seconds become steps of about 0.033 and 0.017. The loop's
        // limit drops what rounding leaves over.
        const double step = std::min(seconds, 1.0 / app->targetFrameRate);
        Step(step);
        seconds -= step;
    }
}

void Runtime::SetInBackground(bool inBackground) {
    app->inBackground = inBackground;
    SyncPause();
}

bool Runtime::IsInBackground() const {
    return app->inBackground;
}

void Runtime::SetScreenSize(Vec2 pixels) {
    app->options.screenSize = pixels;
}

bool Runtime::IsQuitRequested() const {
    return app->quitRequested;
}

void Runtime::Quit() {
    // Before the commit, so that what the handlers store is still saved.
    Scheduler::NotifyQuit();
    Store::Commit();
}

RuntimePlatform Application::Platform() {
    return app->options.platform;
}

bool Application::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Application::IsEditor() {
    return IsDebugBuild() && app->options.editor;
}

std::string Application::Locale() {
    return app->options.locale;
}

std::filesystem::path Application::DataFolder() {
    return app->options.dataFolder;
}

Vec2 Application::ScreenSize() {
    return app->options.screenSize;
}

Node& Application::Root() {
    return Scheduler::Root();
}

int Application::TargetFrameRate() {
    return app->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // A negative rate would make Run step backwards without end, and zero would make it take all
    // its time in one step.
    app->targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::SetCovered(bool covered) {
    app->wantsCover = covered;
}

bool Application::IsCovered() {
    return app->covered;
}

void Application::Quit() {
    app->quitRequested = true;
}

}
