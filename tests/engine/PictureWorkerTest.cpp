#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>
#include <thread>

#include "engine/Engine.h"
#include "engine/data/Encoding.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureWorker.h"
#include "support/ProcessorTime.h"

namespace {

const std::string Png =
    Base64Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Frames of one grey, each lasting a tenth of a second. Every code is a whole byte, as long as the table is cleared
// before it grows.
std::string LongGif(int side, int frames) {
    std::string file = "GIF89a" + Bytes({side, 0, side, 0, 0xf6, 0, 0}) + std::string(128 * 3, '\x80');
    for (int frame = 0; frame < frames; ++frame) {
        file += Bytes({0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, side, 0, side, 0, 0, 7});
        for (int pixel = 0; pixel < side * side; pixel += 64) file += Bytes({65, 128}) + std::string(64, '\x05');
        file += Bytes({1, 129, 0});
    }
    return file + ";";
}

// A drawing that claims 10,000 × 10,000. The decoding library draws an SVG at the size it claims.
std::string HugeDrawing(std::size_t size) {
    std::string svg = R"(<svg width="10000" height="10000"><rect width="10000" height="10000" fill="red"/>)";
    svg.resize(size - 6, ' ');
    return svg + "</svg>";
}

// 150 bytes that read as a GIF of 257 × 257 with one frame, but for its version, whose comment holds the drawing.
std::string GifAroundADrawing(const std::string& signature) {
    // No byte before the drawing is 0, so a search for it as text finds it.
    const std::string header = signature + Bytes({1, 1, 1, 1, 0x70, 1, 1});
    const std::string frame = Bytes({0x2c, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2, 2, 0x44, 1, 0}) + ";";
    const std::size_t drawing = 150 - header.size() - 4 - frame.size();
    return header + Bytes({0x21, 0xfe, int(drawing)}) + HugeDrawing(drawing) + Bytes({0}) + frame;
}

// A grey JPEG of 16 × 16. The hostile one begins with a comment that holds the drawing and ends, in its 511 bytes, with
// a comment that runs past its end, in place of the scan.
std::string Jpeg(bool aroundADrawing) {
    std::string file = Bytes({0xff, 0xd8});
    if (aroundADrawing) file += Bytes({0xff, 0xfe, 1, 1}) + HugeDrawing(0x101 - 2);
    file += Bytes({0xff, 0xdb, 0, 67, 0}) + std::string(64, '\1');
    file += Bytes({0xff, 0xc0, 0, 11, 8, 0, 16, 0, 16, 1, 1, 0x11, 0});
    // One code in each table: no change from the last block, and the end of a block.
    for (const int table : {0x00, 0x10}) file += Bytes({0xff, 0xc4, 0, 20, table, 1}) + std::string(16, '\0');
    if (!aroundADrawing) return file + Bytes({0xff, 0xda, 0, 8, 1, 1, 0, 0, 63, 0, 0, 0xff, 0xd9});
    file += Bytes({0xff, 0xfe, 0x7f, 0xff});
    file.resize(511, 'x');
    return file;
}

class PictureJobs : public testing::Test {
protected:
    // Jobs that wait for the gate to open before they make their picture.
    PictureWorker::Job Gated() {
        return [gate = gate, started = started, ran = ran] {
            started->release();
            gate->acquire();
            ++*ran;
            return Sprite::Decode(Png);
        };
    }
    void Open(int jobs) { gate->release(jobs); }

    RoutineHandle Start(Sprite* picture, PictureWorker::Job job) {
        return owner.StartRoutine(PictureWorker::Run(std::move(job), picture));
    }

    std::optional<Runtime> runtime{std::in_place};
    Image& owner = Application::Root().AddChild().Add<Image>();
    std::shared_ptr<std::counting_semaphore<>> gate = std::make_shared<std::counting_semaphore<>>(0),
                                               started = std::make_shared<std::counting_semaphore<>>(0);
    std::shared_ptr<std::atomic<int>> ran = std::make_shared<std::atomic<int>>(0);
};

TEST_F(PictureJobs, DecodesOffTheFrameAndHandsOverAFewPicturesAFrame) {
    constexpr int Jobs = 9;
    std::vector<Sprite> pictures(Jobs);
    std::vector<RoutineHandle> loads;
    auto decodedOn = std::make_shared<std::vector<std::thread::id>>(Jobs);
    // Each kind has a decoder of its own, and each runs on the worker.
    const std::vector<std::string> files{Png, Jpeg(false), LongGif(8, 2)};
    for (int job = 0; job < Jobs; ++job) {
        loads.push_back(Start(&pictures[job], [decodedOn, job, file = files[std::size_t(job) % files.size()]] {
            (*decodedOn)[job] = std::this_thread::get_id();
            return Sprite::Decode(file);
        }));
    }
    while (PictureWorker::IsBusy()) PictureWorker::AwaitProgress(10);
    std::vector<int> readyAfterEachFrame;
    for (int frame = 0; frame < 8; ++frame) {
        runtime->Step(1.0 / 30);
        readyAfterEachFrame.push_back(int(std::ranges::count_if(pictures, [](const Sprite& s) { return bool(s); })));
    }
    EXPECT_THAT(readyAfterEachFrame, testing::ElementsAre(2, 4, 6, 8, 9, 9, 9, 9));
    for (const std::thread::id thread : *decodedOn) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(PictureWorker::Pending(), 0u);
}

TEST_F(PictureJobs, KeepsFewJobsWaitingAndDropsThoseWhoseRoutineStopped) {
    constexpr int Jobs = int(PictureWorker::MaxQueued) + 30;
    std::vector<Sprite> pictures(Jobs);
    std::vector<RoutineHandle> loads;
    for (int job = 0; job < Jobs; ++job) loads.push_back(Start(&pictures[job], Gated()));
    started->acquire();
    runtime->Step(1.0 / 30);
    // One runs and waits at the gate.
    EXPECT_EQ(PictureWorker::Pending(), PictureWorker::MaxQueued + 1);

    for (int job = 0; job < Jobs; job += 2) loads[job].Stop();
    runtime->Step(1.0 / 30);
    Open(Jobs);
    for (int frame = 0; frame < 1000 && PictureWorker::Pending() > 0; ++frame) {
        PictureWorker::AwaitProgress(10);
        runtime->Step(1.0 / 30);
    }
    EXPECT_EQ(PictureWorker::Pending(), 0u);
    // The first job was running when its routine stopped, and the others never ran.
    EXPECT_EQ(ran->load(), 1 + Jobs / 2);
    for (int job = 0; job < Jobs; ++job) EXPECT_EQ(bool(pictures[job]), job % 2 == 1) << job;
}

TEST_F(PictureJobs, AGameThatEndsWithJobsInFlightWaitsOnlyForTheRunningOne) {
    std::vector<Sprite> pictures(10);
    for (Sprite& picture : pictures) Start(&picture, Gated());
    started->acquire();
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Open(10);
    });
    runtime.reset();
    opener.join();
    EXPECT_EQ(ran->load(), 1);
    EXPECT_EQ(PictureWorker::Pending(), 0u);

    // The next run has a worker of its own.
    runtime.emplace();
    Sprite picture;
    Application::Root().AddChild().Add<Image>().StartRoutine(PictureWorker::Decode(Png, &picture));
    for (int frame = 0; frame < 1000 && !picture; ++frame) {
        PictureWorker::AwaitProgress(10);
        runtime->Step(1.0 / 30);
    }
    EXPECT_TRUE(picture);
}

// An icon of 64 × 64 in 2,000 frames once held 32 MB, as much as 8 million pixels of a still picture.
TEST(Pictures, ALongAnimationKeepsNoMorePixelsThanFourStillPicturesAndLastsAsLong) {
    constexpr std::size_t MostPixels = 4 * 512 * 512;
    for (const auto& [side, frames] : {std::pair{64, 2000}, {128, 20}, {64, 3}}) {
        const Sprite animation = Sprite::Decode(LongGif(side, frames));
        ASSERT_TRUE(animation) << frames;
        std::size_t pixels = 0;
        double seconds = 0;
        for (const Picture::Frame& frame : animation.GetPicture()->frames) {
            pixels += frame.bitmap.pixels.size() / 4;
            seconds += frame.seconds;
        }
        EXPECT_LE(pixels, MostPixels) << frames;
        EXPECT_GT(animation.FrameCount(), frames > 2 ? 2 : 0) << frames;
        EXPECT_EQ(animation.FrameCount() == frames, std::size_t(side * side * frames) <= MostPixels) << frames;
        EXPECT_NEAR(seconds, frames / 10.0, 1e-3) << frames;
    }
}

// A picture is decoded as the kind its header claims, never as what the library guesses from the rest of its bytes.
// The hostile GIF and JPEG were once drawn at 10,000 × 10,000: 400 MB and seconds on the worker for each icon.
TEST(Pictures, AreDecodedAsTheKindTheirHeaderClaims) {
    struct Case {
        const char* name;
        std::string bytes;
        float shownSide;
    };
    const std::vector<Case> cases{
        {"a GIF of another version", GifAroundADrawing("GIF85a"), 0},
        {"a GIF", GifAroundADrawing("GIF89a"), 257},
        {"a JPEG", Jpeg(true), 0},
        {"a plain JPEG", Jpeg(false), 16},
        {"a drawing", HugeDrawing(400), 0},
        {"a PNG", Png, 1},
    };
    for (const Case& picture : cases) {
        const auto start = ThreadProcessorTime();
        const Sprite decoded = Sprite::Decode(picture.bytes);
        EXPECT_LT(ThreadProcessorTime() - start, std::chrono::milliseconds(500)) << picture.name;
        EXPECT_EQ(decoded.Size(), Vec2(picture.shownSide)) << picture.name;
    }
}

}
