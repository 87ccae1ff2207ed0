#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/ui/Sprite.h"

inline namespace engine {

// Reads, decodes and scales pictures on a thread of its own, so that neither a file nor a large picture costs the
// frame. Jobs run one after another, in the order they were given. A job runs beside the frame: it is handed all it
// needs by value and touches nothing of the game, not even its clock.
//
// The frame takes a few finished pictures at a time, so that the textures made of them are spread over frames too.
// At most MaxQueued jobs wait; a routine that would add another waits for room first.
class PictureWorker {
public:
    using Job = std::function<Sprite()>;
    static constexpr std::size_t HandedOverPerFrame = 2, MaxQueued = 64;

    // Ends when the job has run and the frame has taken its picture. Stopping the routine first drops the job, or
    // the picture it made.
    static Routine Run(Job job, Sprite* picture);
    // Sprite::Decode on the worker.
    static Routine Decode(std::string bytes, Sprite* picture);

    // Hands finished pictures to their routines. The runtime calls it before the frame's routines.
    static void BeginFrame();

    // Whether a job is waiting or running.
    static bool IsBusy();
    // Jobs that were given and whose picture the frame has not taken or dropped yet.
    static std::size_t Pending();
    // For programs on simulated time, which let the worker keep up with them: returns when a job has finished, or
    // after that long.
    static void AwaitProgress(int milliseconds);
};

}
