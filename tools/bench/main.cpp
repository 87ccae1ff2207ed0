// Measures the game at 540 × 960 with no display, which means software rendering, and prints one JSON object.
#include <unistd.h>

#include <numeric>
#include <thread>

#include "app/Options.h"
#include "drive/Drive.h"
#include "engine/data/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "mining/shop/IABController.h"
#include "sandbox/Sandbox.h"
#include "ui/UIController.h"

namespace {

namespace fs = std::filesystem;
using namespace Tallowfen;
using namespace Tallowfen::UI;
using RealClock = std::chrono::steady_clock;

constexpr double Frame = 1.0 / 30;
constexpr int MeasuredFrames = 400;

template <class Work>
double Milliseconds(Work work) {
    const auto start = RealClock::now();
    work();
    return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * 99 / 100];
}

double PeakMemoryMb() {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

// To the kernel's tick of 10 ms.
double MillisecondsSinceProcessStart() {
    const std::string stat = ReadFile("/proc/self/stat").value();
    constexpr int StartTimeAfterName = 20;
    const double started =
        std::stod(Split(stat.substr(stat.rfind(')')), ' ').at(StartTimeAfterName)) / double(sysconf(_SC_CLK_TCK));
    return (std::stod(ReadFile("/proc/uptime").value()) - started) * 1000;
}

Renderer::Statistics DrawToTheEnd(Renderer& renderer) {
    const auto statistics = renderer.Draw();
    Renderer::Finish();
    return statistics;
}

// Takes the game's place with 20,000 triangles that fill the screen once.
double FloorFrameMs(Renderer& renderer) {
    for (Node* node : Application::Root().Children()) node->SetActive(false);
    Node& stage = Application::Root().AddChild();
    const Vec2 half = stage.Add<Camera>().HalfExtent();
    constexpr int Cells = 100;
    const auto corner = [&](int x, int y) { return Vec3((Vec2(x, y) / float(Cells) * 2.0f - 1.0f) * half, 1); };
    Mesh grid;
    for (int y = 0; y < Cells; ++y)
        for (int x = 0; x < Cells; ++x)
            grid.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y),
                         Color().Shaded(Random::Value()));
    stage.Add<MeshRenderer>(std::move(grid));

    DrawToTheEnd(renderer);
    std::vector<double> frames(MeasuredFrames / 4);
    for (double& frame : frames) frame = Milliseconds([&] { DrawToTheEnd(renderer); });
    return Mean(frames);
}

// A peak cannot be reset, so the bare context is measured by a second process of this program.
void PrintFloorMemory() {
    const Window window(Window::Kind::Offscreen, "Tallowfen", Vec2(16));
    const Runtime runtime;
    Renderer renderer;
    Application::Root().AddChild().Add<Camera>();
    DrawToTheEnd(renderer);
    fmt::print("{}", PeakMemoryMb());
}

double FloorMemoryMb() {
    const std::string command = fmt::format("/proc/{}/exe --floor-memory", getpid());
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    double megabytes = 0;
    if (!child || std::fscanf(child.get(), "%lf", &megabytes) != 1)
        throw std::runtime_error("cannot measure the bare context");
    return megabytes;
}

class Bench {
public:
    explicit Bench(const fs::path& scratch) : folder(scratch), backEnd(scratch / "sandbox") {}

    Json Run() {
        MeasureStart();
        MeasureHeavyScene();
        MeasureScreens();
        Report("memory_mb", PeakMemoryMb());
        Report("floor_memory_mb", FloorMemoryMb());
        Report("floor_frame_ms", FloorFrameMs(game->GetRenderer()));
        MeasureStartFloor();
        return figures;
    }

private:
    void Report(const char* key, double value) { figures.Set(key, std::round(value * 1000) / 1000); }

    void Launch(const char* dataFolder) {
        game.emplace(RuntimeOptions{.dataFolder = folder / dataFolder,
                                    .settings = Json::Parse(backEnd.SettingsJson()),
                                    .seed = 1,
                                    .simulatedStart = Clock::UtcNow()},
                     Json::Object({{"TutorialStep", 14},
                                   {"AgreedPrivacyPolicyVersion", 1},
                                   {"SeasonChallengeAnnouncerSeen", 1},
                                   {"LotteryCooldownEnd", INT_MAX}}));
    }

    static bool IsStarting() {
        if (Clock::Elapsed() > 60) throw std::runtime_error("the game did not start");
        return UIController::Instance->CurrentGameScreen() == GameScreen::Loading;
    }

    // In real time and drawing every frame, as in the window.
    void MeasureStart() {
        Launch("game");
        Renderer& renderer = game->GetRenderer();
        for (auto last = RealClock::now(); IsStarting();) {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(Frame));
            const auto now = RealClock::now();
            game->Step(std::min(std::chrono::duration<double>(now - std::exchange(last, now)).count(), 0.25));
            DrawToTheEnd(renderer);
        }
        Report("start_ms", MillisecondsSinceProcessStart());
    }

    // On simulated time only the flow's own pauses and polls count.
    void MeasureStartFloor() {
        Launch("floor");
        while (IsStarting()) game->Wait(Frame);
        Report("start_floor_ms", Clock::Elapsed() * 1000);
    }

    void MeasureHeavyScene() {
        game->Wait(2);
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
        Miner::SetMinerCount(Miner::MinerMax());
        MineController::Instance->AddMineToWorkingState(Miner::MinerMax());
        game->Wait(15);
        if (Miner::GetWorkingMiners() != Miner::MinerMax()) throw std::runtime_error("not all miners are at work");

        const Vec2 middle = Application::ScreenSize() / 2.0f;
        std::vector<double> updates, frames;
        Renderer::Statistics most;
        Input::Press(middle);
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            Input::Move(middle + Vec2(0, 300 * (std::cos(float(frame) / 30) - 1)));
            updates.push_back(Milliseconds([&] { game->Wait(Frame); }));
            frames.push_back(
                updates.back() + Milliseconds([&] {
                    const auto drawn = DrawToTheEnd(game->GetRenderer());
                    most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
                }));
        }
        Input::Release(middle);
        Report("frame_ms", Mean(frames));
        Report("frame_p99_ms", Percentile99(frames));
        Report("update_ms", Mean(updates));
        Report("draw_calls", most.drawCalls);
        Report("triangles", most.triangles);
    }

    static ScreenParams ParamsFor(GameScreen screen) {
        using Message = Corvask::UI::UIOverlayMessage;
        switch (screen) {
            case GameScreen::IabResult:
                return {std::string("brackwend.pickaxe.steel"), IABController::IabResultState::Validated};
            case GameScreen::FriendInviteSuccessful: return {2};
            case GameScreen::UiOverlayMessage:
                return Message::Params{"Server.Error.Title", "Server.Error.Desc", "Server.Error.Button", screen,
                                       Message::Type::Info}
                    .ToObjectArray();
            default: return {};
        }
    }

    // A dialog pops up from nothing, so its first few frames all count as its opening.
    void MeasureScreens() {
        constexpr int OpeningFrames = 6;
        std::pair<double, GameScreen> slowest;
        for (const GameScreen screen : EnumValues<GameScreen>()) {
            for (int frame = 0; frame < OpeningFrames; ++frame) {
                const double time = Milliseconds([&] {
                    if (frame == 0) UIController::Instance->OpenScreen(screen, ParamsFor(screen));
                    game->Step(Frame);
                    DrawToTheEnd(game->GetRenderer());
                });
                slowest = std::max(slowest, {time, screen});
            }
            UIController::Instance->panelIabResult->SetActive(false);
            game->Wait(0.5);
        }
        Report("open_screen_max_ms", slowest.first);
        figures.Set("slowest_screen", NameOf(slowest.second));
    }

    fs::path folder;
    sandbox::Sandbox backEnd;
    std::optional<Drive> game;
    Json figures;
};

}

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    if (argc > 1 && std::string_view(argv[1]) == "--floor-memory")
        return RunProgram("tallowfen-bench", PrintFloorMemory);

    std::string scratch = fs::temp_directory_path() / "tallowfen-bench-XXXXXX";
    const int result = RunProgram("tallowfen-bench", [&] {
        if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot make a scratch folder");
        fmt::print("{}\n", Bench(scratch).Run().Print());
    });
    fs::remove_all(scratch);
    return result;
}
