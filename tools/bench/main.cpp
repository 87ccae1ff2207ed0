// Measures the game at 540 × 960 with no display, which means software rendering, and prints one JSON object.
#include <stb_image_write.h>
#include <unistd.h>

// The JPEG library's header needs the standard input and output declared first.
#include <cstdio>

#include <jpeglib.h>

#include <numeric>
#include <thread>

#include "app/Options.h"
#include "drive/Drive.h"
#include "engine/data/FeedWorker.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWorker.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "mining/shop/IABController.h"
#include "offers/lists/UIAppOfferEntry.h"
#include "offers/lists/UIUniversalOfferwall.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/tasks/PreOfferwallController.h"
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

double MemoryMb() {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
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

// An icon with detail in every pixel, as a rendered logo or a photo has, so that it costs what a real one costs to
// unpack.
std::string DetailedPng(int side) {
    std::string pixels(std::size_t(side) * side * 4, '\0'), file;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::size_t at = (std::size_t(y) * side + x) * 4;
            pixels[at] = char(x * 255 / side);
            pixels[at + 1] = char(y * 255 / side);
            pixels[at + 2] = char((x * 7 + y * 13 + (x * y) % 17) & 0xff);
            pixels[at + 3] = char(255);
        }
    }
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, side, side, 4, pixels.data(), side * 4);
    return file;
}

std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Pictures that cost more to take apart than to show: a small photo behind 6 MB of camera data, a PNG of 8 million
// pixels of nothing, and a GIF of 100,000 frames of one pixel.
std::vector<std::string> HostilePictures() {
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    std::string jpeg, png, gif = "GIF89a" + Bytes({1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff});
    const std::string photo(64 * 64 * 3, '\x80');
    stbi_write_jpg_to_func(append, &jpeg, 64, 64, 3, photo.data(), 90);
    for (int segment = 0; segment < 92; ++segment)
        jpeg.insert(2, Bytes({0xff, 0xe1, 0xff, 0xff}) + std::string(0xffff - 2, 'E'));
    const std::vector<std::uint8_t> nothing(std::size_t(4096) * 2048 * 4);
    stbi_write_png_to_func(append, &png, 4096, 2048, 4, nothing.data(), 4096 * 4);
    for (int frame = 0; frame < 100'000; ++frame)
        gif += Bytes({0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0});
    return {jpeg, png, gif + ";"};
}

// A camera's photo of 4,032 × 3,024, with detail in every pixel.
std::string CameraPhoto() {
    constexpr int Width = 4032, Height = 3024;
    std::string pixels(std::size_t(Width) * Height * 3, '\0'), file;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            char* pixel = &pixels[(std::size_t(y) * Width + x) * 3];
            pixel[0] = char((x * 7 + y * 13 + (x * y) % 17) & 0xff);
            pixel[1] = char(x * 255 / Width);
            pixel[2] = char(y * 255 / Height);
        }
    }
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &file, Width, Height, 3, pixels.data(), 90);
    return file;
}

// A grey progressive JPEG of 4,096 × 4,096 whose first scans make every coefficient non-zero and whose one refinement
// scan then comes 46 times, which arithmetic coding makes almost free in bytes: 2.3 MB that cost seconds decoded whole.
std::string RefinedArithmeticJpeg() {
    constexpr int Side = 4096, Refinements = 46;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = info.image_height = Side;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    info.arith_code = TRUE;
    static jpeg_scan_info scans[3]{{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {0}, 1, 63, 1, 0}};
    info.scan_info = scans;
    info.num_scans = 3;
    const auto common = reinterpret_cast<j_common_ptr>(&info);
    constexpr JDIMENSION Blocks = Side / 8;
    jvirt_barray_ptr coefficients[1]{info.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, Blocks, Blocks, 1)};
    info.mem->realize_virt_arrays(common);
    for (JDIMENSION row = 0; row < Blocks; ++row) {
        JBLOCKARRAY line = info.mem->access_virt_barray(common, coefficients[0], row, 1, TRUE);
        for (JDIMENSION block = 0; block < Blocks; ++block)
            for (int k = 1; k < DCTSIZE2; ++k) line[0][block][k] = JCOEF(k % 2 ? 3 : -2);
    }
    jpeg_write_coefficients(&info, coefficients);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    const std::size_t last = file.rfind("\xFF\xDA");
    const std::string refinement = file.substr(last, file.size() - 2 - last);
    file.resize(file.size() - 2);
    for (int repeat = 1; repeat < Refinements; ++repeat) file += refinement;
    return file + "\xFF\xD9";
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
        MeasureOfferLists();
        MeasureLargeFeeds();
        MeasureStackedMarks();
        MeasurePictureWorker();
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

    // The free games behind the chest, each icon served at one size.
    void ListGameOffers(int count, int iconSide, const std::vector<std::string>& titles = {}) {
        ListGameOffers(count, {DetailedPng(iconSide)}, fmt::format("bench-icons/{}/", iconSide), titles);
    }

    // The offers take their icons from the pictures in turn, and their titles from the titles, numbered.
    void ListGameOffers(int count, const std::vector<std::string>& pictures, const std::string& folder,
                        const std::vector<std::string>& titles = {}) {
        for (std::size_t picture = 0; picture < pictures.size(); ++picture)
            backEnd.AnswerWith(fmt::format("{}{}/", folder, picture), 200, pictures[picture]);
        auto& offers = Corvask::FyberAPIController::Instance->GameOffers;
        offers.clear();
        for (int offer = 0; offer < count; ++offer) {
            offers.push_back(std::make_shared<Corvask::AppOfTheDayData>(
                PreOfferwallType::FyberGames,
                titles.empty() ? fmt::format("Game {}", offer)
                               : fmt::format("{} {}", titles[std::size_t(offer) % titles.size()], offer),
                "https://example.com/",
                fmt::format("{}{}{}/{}.png", backEnd.BaseUrl(), folder, offer % pictures.size(), offer),
                std::to_string(offer), "0", true, 1, 1000 - offer,
                titles.empty() ? "Play" : titles[std::size_t(offer + 1) % titles.size()], 0));
        }
    }

    // The rows whose icon came from the web, and all rows of offers.
    static std::pair<int, int> ShownIcons() {
        int shown = 0, rows = 0;
        const auto* list = UIController::Instance->panelUniversalOfferwall->Get<UIUniversalOfferwall>();
        for (const Node* row : list->content->Children()) {
            const auto* entry = row->Get<UIAppOfferEntry>();
            if (!entry || !entry->image || !row->IsActive()) continue;
            ++rows;
            shown += entry->image->sprite && entry->image->sprite.Path().empty();
        }
        return {shown, rows};
    }

    struct Paced {
        double longestLogicMs = 0, longestFrameMs = 0;
        // Until `isDone` first held.
        double doneAfterMs = -1;
    };

    // Frames at 30 a second of real time, drawn, each with whatever `eachFrame` does first.
    template <class EachFrame, class IsDone>
    Paced RunAtRealPace(double seconds, EachFrame eachFrame, IsDone isDone) {
        Paced paced;
        const auto start = RealClock::now();
        auto last = start;
        for (int frame = 0; frame < int(seconds / Frame); ++frame) {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(Frame));
            last = RealClock::now();
            const double logic = Milliseconds([&] {
                eachFrame(frame);
                game->Step(Frame);
            });
            const double drawing = Milliseconds([&] { DrawToTheEnd(game->GetRenderer()); });
            paced.longestLogicMs = std::max(paced.longestLogicMs, logic);
            paced.longestFrameMs = std::max(paced.longestFrameMs, logic + drawing);
            if (isDone()) {
                paced.doneAfterMs = std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
                break;
            }
        }
        return paced;
    }

    Paced OpenGameOffers() {
        return RunAtRealPace(
            5,
            [](int frame) {
                if (frame == 0) PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
            },
            [] {
                const auto [shown, rows] = ShownIcons();
                return rows > 0 && shown == rows;
            });
    }

    void CloseGameOffers() {
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
        RunAtRealPace(
            0.5, [](int) {}, [] { return false; });
    }

    // The second opening of a list whose icons are in the picture cache, as a player meets it on coming back, and its
    // first pages while the player pages through 300 offers whose icons are not.
    void MeasureOfferLists() {
        game->Wait(2);
        for (const int side : {16, 512}) {
            ListGameOffers(30, side);
            OpenGameOffers();
            CloseGameOffers();
            const Paced opening = OpenGameOffers();
            CloseGameOffers();
            Report(side == 16 ? "offer_list_16px_ms" : "offer_list_512px_ms", opening.longestLogicMs);
            if (side == 512) Report("offer_list_512px_icons_ms", opening.doneAfterMs);
        }

        // Icons that are refused or shown small, and all of them downloaded, checked and decoded while it opens.
        ListGameOffers(30, HostilePictures(), "bench-hostile/");
        const Paced hostile = RunAtRealPace(
            8,
            [](int frame) {
                if (frame == 0) PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
            },
            [&, frames = 0]() mutable {
                return !PictureWorker::IsBusy() && !FeedWorker::IsBusy() && !Http::IsBusy() && ++frames > 30;
            });
        CloseGameOffers();
        Report("offer_list_hostile_ms", hostile.longestLogicMs);
        Report("offer_list_hostile_done_ms", hostile.doneAfterMs);

        ListGameOffers(300, 512);
        Report("offer_list_paging_ms", PageGameOffers().longestLogicMs);

        // Feeds from everywhere: symbols and emoji, and scripts that join, read right to left or stack their marks.
        ListGameOffers(30, 16, WorldTitles());
        OpenGameOffers();
        CloseGameOffers();
        const Paced world = OpenGameOffers();
        CloseGameOffers();
        Report("offer_list_scripts_ms", world.longestLogicMs);
        ListGameOffers(300, 512, WorldTitles());
        Report("offer_list_scripts_paging_ms", PageGameOffers().longestLogicMs);

        // Titles of one long word each, all different, which is what a feed may send: the game is no larger for them
        // once the list is left than it was before.
        ListGameOffers(300, 16, {"Play"});
        PageGameOffers();
        const double withShortTitles = MemoryMb();
        ListGameOffers(300, 16, LongWordTitles());
        // Their layouts are made as they are drawn.
        Report("offer_list_long_words_frame_ms", PageGameOffers().longestFrameMs);
        Report("offer_list_long_words_left_mb", MemoryMb() - withShortTitles);
    }

    static std::vector<std::string> LongWordTitles() {
        std::vector<std::string> titles(300);
        std::uint32_t seed = 1;
        for (std::string& title : titles) {
            for (int letter = 0; letter < 20'000; ++letter) {
                seed = seed * 1664525 + 1013904223;
                title += char('a' + (seed >> 24) % 26);
            }
        }
        return titles;
    }

    // A feed of the signed offer network near `bytes` long: as many offers as a list reads, whose teasers make half of
    // it, and the rest of the reply a list of entries that no client reads.
    static std::string LargeFeed(std::size_t bytes) {
        std::string offers;
        const std::string_view sentence = "Dig for gold with your miners and earn coins. ";
        const std::string teaser = Repeated(sentence, int(bytes / 2 / 300 / sentence.size()));
        for (int offer = 0; offer < 300; ++offer)
            offers += fmt::format(
                R"({}{{"title": "Gold rush {}", "teaser": "{}", "payout": {}, "offer_id": {},)"
                R"( "offer_types": [{{"offer_type_id": 101}}, {{"offer_type_id": 112}}],)"
                R"( "link": "https://example.com/{}", "thumbnail": {{"lowres": "https://example.com/i.png"}}}})",
                offer ? "," : "", offer, teaser, 1000 - offer, offer, offer);
        std::string rest;
        while (offers.size() + rest.size() < bytes) rest += R"({"note": ")" + teaser + R"("},)";
        return R"({"offers": [)" + offers + R"(], "unread": [)" + rest + R"({}]})";
    }

    static std::string Repeated(std::string_view part, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += part;
        return text;
    }

    // The longest frame, drawn, while a feed of megabytes arrives and is read, from its request until its offers are
    // listed.
    void MeasureLargeFeeds() {
        for (const auto& [megabytes, key] : {std::pair(2, "feed_2mb_frame_ms"), {7, "feed_7mb_frame_ms"}}) {
            const std::string feed = LargeFeed(std::size_t(megabytes) << 20);
            backEnd.AnswerWith("fyber/feed", 200, feed);
            auto& client = *Corvask::FyberAPIController::Instance;
            client.AllOffers.clear();
            const Paced arriving = RunAtRealPace(
                20,
                [&](int frame) {
                    if (frame == 0) client.LoadAppOfTheDay();
                },
                [&] { return client.AllOffers.size() == 300 && !Http::IsBusy() && FeedWorker::Pending() == 0; });
            if (arriving.doneAfterMs < 0) throw std::runtime_error("a large feed was not read");
            Report(key, arriving.longestFrameMs);
        }
    }

    // Thirty games whose titles and teasers are 20 KB of marks of two kinds on one letter, from the feed's reply until
    // they are read, and then the longest frame, drawn, while their list opens and shows.
    void MeasureStackedMarks() {
        const std::string marks = "a" + Repeated("\u0316\u0301", 5'000);
        std::string offers;
        for (int offer = 0; offer < 30; ++offer)
            offers += fmt::format(
                R"({}{{"title": "{} {}", "teaser": "{}", "payout": {}, "offer_id": {},)"
                R"( "offer_types": [{{"offer_type_id": 101}}, {{"offer_type_id": 112}}, {{"offer_type_id": 106}}],)"
                R"( "link": "https://example.com/{}", "thumbnail": {{"lowres": "https://example.com/i.png"}}}})",
                offer ? "," : "", marks, offer, marks, 100 - offer, offer, offer);
        backEnd.AnswerWith("fyber/feed", 200, R"({"offers": [)" + offers + "]}");
        auto& client = *Corvask::FyberAPIController::Instance;
        client.GameOffers.clear();
        const Paced reading = RunAtRealPace(
            90,
            [&](int frame) {
                if (frame == 0) client.LoadAppOfTheDay();
            },
            [&] { return client.GameOffers.size() == 30 && !Http::IsBusy() && FeedWorker::Pending() == 0; });
        if (reading.doneAfterMs < 0) throw std::runtime_error("the feed of stacked marks was not read");
        Report("feed_marks_read_ms", reading.doneAfterMs);
        const Paced shown = RunAtRealPace(
            3,
            [](int frame) {
                if (frame == 0) PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
            },
            [] { return false; });
        CloseGameOffers();
        Report("offer_list_marks_ms", shown.longestFrameMs);
    }

    // What the worker spends on one picture, which every other picture of a list waits for.
    void MeasurePictureWorker() {
        for (const auto& [key, file] : {std::pair{"picture_worker_camera_photo_ms", CameraPhoto()},
                                        {"picture_worker_refined_jpeg_ms", RefinedArithmeticJpeg()}}) {
            auto took = std::make_shared<double>(-1);
            Sprite picture;
            Application::Root().AddChild().Add<Image>().StartRoutine(PictureWorker::Run(
                [&bytes = file, took] {
                    Sprite decoded;
                    *took = Milliseconds([&] { decoded = Sprite::Decode(bytes); });
                    return decoded;
                },
                &picture));
            while (PictureWorker::Pending() > 0) {
                PictureWorker::AwaitProgress(10);
                game->Step(Frame);
            }
            Report(key, *took);
        }
    }

    static std::vector<std::string> WorldTitles() {
        return {"\U0001F3C6 Gold Rush \u2605\u2605\u2605\u2605\u2605 \U0001F4B0",
                "Dragon Forge\u2122 \u2665 \u2713 Install",
                "\u4E09\u56FD\u5FD7 \u6218\u7565\u7248 \u2013 \u4E0B\u8F7D",
                "\u30D1\u30BA\u30EB\u30C9\u30E9\u30B4\u30F3 \u30EC\u30D9\u30EB",
                "\uCFE0\uD0A4\uB7F0: \uD0B9\uB364 \uB808\uBCA8",
                "\u0644\u0639\u0628\u0629 \u0627\u0644\u0643\u0646\u0632 \u2013 \u062B\u0628\u0651\u062A",
                "\u05DE\u05E9\u05D7\u05E7 \u05D4\u05D6\u05D4\u05D1 \u2013 \u05D4\u05EA\u05E7\u05DF",
                "\u0E40\u0E01\u0E21\u0E25\u0E48\u0E32\u0E2A\u0E21\u0E1A\u0E31\u0E15\u0E34",
                "\u0916\u091C\u093C\u093E\u0928\u093E \u0916\u094B\u091C \u2013 \u0916\u0947\u0932\u0947\u0902",
                "Cafe\u0301 Cre\u0300me Deluxe"};
    }

    // Opens 300 offers and asks for a page more every few frames.
    Paced PageGameOffers() {
        constexpr int FramesPerPage = 8;
        const Paced paging = RunAtRealPace(
            16,
            [](int frame) {
                if (frame == 0) PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
                if (frame > 0 && frame % FramesPerPage == 0)
                    UIController::Instance->panelUniversalOfferwall->Get<UIUniversalOfferwall>()->ShowMore();
            },
            [] { return false; });
        CloseGameOffers();
        return paging;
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
