#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"

inline namespace engine {

// Reads replies from outside on a thread of its own: parsing a large document and cleaning its texts would otherwise
// cost frames. Jobs run one after another, in the order they were given. A job runs beside the frame: it is handed
// all it needs by value and touches nothing of the game, and what it makes is the frame's only once it was handed
// over.
//
// The frame takes one finished job at a time, so that what the game does with the results is spread over frames too.
class FeedWorker {
public:
    using Job = std::function<void()>;
    static constexpr std::size_t HandedOverPerFrame = 1;

    // Ends when the job has run and the frame has taken it. Stopping the routine first drops the job; one that is
    // running finishes on the worker, and what it made is let go of there.
    static Routine Run(Job job);

    // Runs `read` on the worker and hands its result to the frame; `result` stays empty when `read` throws.
    template <class Result>
    static Routine Read(std::function<Result()> read, std::optional<Result>* result) {
        auto made = std::make_shared<std::optional<Result>>();
        Routine run = Run([read = std::move(read), made] { *made = read(); });
        co_await run;
        *result = std::move(*made);
    }

    // Hands finished jobs to their routines. The runtime calls it before the frame's routines.
    static void BeginFrame();

    // Whether a job is waiting or running.
    static bool IsBusy();
    // Jobs that were given and that the frame has not taken or dropped yet.
    static std::size_t Pending();
    // For programs on simulated time, which let the worker keep up with them: returns when a job has finished, or
    // after that long.
    static void AwaitProgress(int milliseconds);
};

}
