/*
 * Checks the worker that makes replies away from the frame thread. A routine hands it a read, the
 * worker runs the queued reads one after another on its own thread, and the routine picks up the
 * result in a later Step. Two semaphores let a test hold a read halfway: the read signals that it
 * has started and then waits for the gate. The tests then look at order, at the thread that frees
 * a reply, and at what becomes of waiting reads when a routine or the game ends.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/data/FeedWorker.h"
#include "engine/scene/Runtime.h"

namespace {

// Tells on which thread it was let go of, as a whole reply would be.
struct Reply {
    std::shared_ptr<std::thread::id> freedOn;
    int number = 0;

    Reply(std::shared_ptr<std::thread::id> where, int value) : freedOn(std::move(where)), number(value) {}
    // The destructor keeps the compiler from supplying moves, so they are written out. A reply
    // that was moved from has a null freedOn, and its destruction reports nothing.
    Reply(Reply&& other) noexcept : freedOn(std::move(other.freedOn)), number(other.number) {}
    Reply& operator=(Reply&& other) noexcept {
        freedOn = std::move(other.freedOn);
        number = other.number;
        return *this;
    }
    ~Reply() {
        if (freedOn) *freedOn = std::this_thread::get_id();
    }
};

class FeedJobs : public testing::Test {
protected:
    using Result = std::optional<Reply>;

    // Reads that wait for the gate to open, and then make their number.
    std::function<Reply()> Gated(int number) {
        // The shared pointers are copied into the read instead of reaching them through the
        // fixture, so the read keeps alive what it uses.
        return [gate = gate, started = started, ran = ran, freedOn = freedOn, number] {
            started->release();
            gate->acquire();
            ++*ran;
            return Reply(freedOn, number);
        };
    }

    RoutineHandle Start(std::function<Reply()> read, Result* result) {
        return owner.StartRoutine(FeedWorker::Read(std::move(read), result));
    }

    void RunFrames(int limit = 1000) {
        // The limit ends the loop, and so lets the test fail, if a read never finishes.
        for (int frame = 0; frame < limit && FeedWorker::Pending() > 0; ++frame) {
            FeedWorker::AwaitProgress(10);
            runtime->Step(1.0 / 30);
        }
    }

    // Optional, so that a test can end the game halfway and start another.
    std::optional<Runtime> runtime{std::in_place};
    // Belongs to the runtime above and must be made after it. Once that runtime is reset, this
    // reference may no longer be used.
    Component& owner = Application::Root().AddChild().Add<Component>();
    std::shared_ptr<std::counting_semaphore<>> gate = std::make_shared<std::counting_semaphore<>>(0),
                                               started = std::make_shared<std::counting_semaphore<>>(0);
    std::shared_ptr<std::atomic<int>> ran = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::thread::id> freedOn = std::make_shared<std::thread::id>();
};

TEST_F(FeedJobs, ReadsOffTheFrameInOrderAndHandsOverOneAFrame) {
    constexpr int Jobs = 4;
    std::vector<Result> results(Jobs);
    std::vector<RoutineHandle> reads;
    auto order = std::make_shared<std::vector<int>>();
    // Sized in advance, so that each job writes to a place of its own.
    auto readOn = std::make_shared<std::vector<std::thread::id>>(Jobs);
    for (int job = 0; job < Jobs; ++job) {
        reads.push_back(Start(
            [=] {
                // The worker runs one job at a time, so the list needs no guard of its own.
                order->push_back(job);
                (*readOn)[job] = std::this_thread::get_id();
                if (job == 2) throw std::runtime_error("no reply");
                return Reply(nullptr, job * 10);
            },
            &results[job]));
    }
    while (FeedWorker::IsBusy()) FeedWorker::AwaitProgress(10);
    // All four reads are finished before the first frame, yet a frame completes just one routine:
    // the count goes 1, 2, 3, 4 and stays. The job that threw takes up its frame like the others.
    std::vector<int> doneAfterEachFrame;
    for (int frame = 0; frame < 6; ++frame) {
        runtime->Step(1.0 / 30);
        doneAfterEachFrame.push_back(int(std::ranges::count_if(reads, [](auto& read) { return !read.IsRunning(); })));
    }
    EXPECT_THAT(doneAfterEachFrame, testing::ElementsAre(1, 2, 3, 4, 4, 4));
    EXPECT_THAT(*order, testing::ElementsAre(0, 1, 2, 3));
    for (const std::thread::id thread : *readOn) EXPECT_NE(thread, std::this_thread::get_id());
    // What throws is no result.
    EXPECT_EQ(results[1]->number, 10);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(results[3]->number, 30);
    EXPECT_EQ(FeedWorker::Pending(), 0u);
}

TEST_F(FeedJobs, WhatAStoppedReadMadeIsLetGoOfOnTheWorker) {
    std::vector<Result> results(5);
    std::vector<RoutineHandle> reads;
    for (int job = 0; job < 5; ++job) reads.push_back(Start(Gated(job), &results[job]));
    // Returns once job 0 stands at the gate. Without this the stops could come before any read had
    // begun.
    started->acquire();
    // The first runs at the gate; the third never will.
    reads[0].Stop();
    reads[2].Stop();
    runtime->Step(1.0 / 30);
    gate->release(5);
    RunFrames();

    // The one that was running when its routine stopped made its result, which no frame saw: the worker let go of it.
    EXPECT_EQ(ran->load(), 4);
    // Replies 1, 3 and 4 still live in the results, so reply 0 is the one whose destruction was
    // noted.
    EXPECT_NE(*freedOn, std::thread::id());
    EXPECT_NE(*freedOn, std::this_thread::get_id());
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[2]);
    for (const int job : {1, 3, 4}) EXPECT_EQ(results[job]->number, job);
    EXPECT_EQ(FeedWorker::Pending(), 0u);
}

TEST_F(FeedJobs, AGameThatEndsWithReadsInFlightWaitsOnlyForTheRunningOne) {
    std::vector<Result> results(10);
    for (int job = 0; job < 10; ++job) Start(Gated(job), &results[job]);
    started->acquire();
    // The reset below blocks this thread until the running read is over, so another thread has to
    // open the gate.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate->release(10);
    });
    runtime.reset();
    opener.join();
    // The gate had room for all ten, so a count of 1 shows that the nine waiting reads were
    // dropped and not run.
    EXPECT_EQ(ran->load(), 1);
    EXPECT_EQ(FeedWorker::Pending(), 0u);

    // The next run has a worker of its own.
    runtime.emplace();
    Result result;
    // The fixture's owner went away with the first runtime, so the new one needs its own
    // component.
    Application::Root().AddChild().Add<Component>().StartRoutine(
        FeedWorker::Read(std::function<Reply()>([] { return Reply(nullptr, 7); }), &result));
    RunFrames();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->number, 7);
}

}
