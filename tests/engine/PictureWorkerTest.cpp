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
    for (int job = 0; job < Jobs; ++job) {
        loads.push_back(Start(&pictures[job], [decodedOn, job] {
            (*decodedOn)[job] = std::this_thread::get_id();
            return Sprite::Decode(Png);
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
TEST(Pictures, ALongAnimationKeepsNoMorePixelsThanAStillPictureAndLastsAsLong) {
    for (const auto& [side, frames] : {std::pair{64, 2000}, {128, 20}, {64, 3}}) {
        const Sprite animation = Sprite::Decode(LongGif(side, frames));
        ASSERT_TRUE(animation) << frames;
        std::size_t pixels = 0;
        double seconds = 0;
        for (const Picture::Frame& frame : animation.GetPicture()->frames) {
            pixels += frame.bitmap.pixels.size() / 4;
            seconds += frame.seconds;
        }
        EXPECT_LE(pixels, 512u * 512) << frames;
        EXPECT_GT(animation.FrameCount(), frames > 2 ? 2 : 0) << frames;
        EXPECT_EQ(animation.FrameCount() == frames, std::size_t(side * side * frames) <= 512u * 512) << frames;
        EXPECT_NEAR(seconds, frames / 10.0, 1e-3) << frames;
    }
}

}
