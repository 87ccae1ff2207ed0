#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/base/PerRun.h"

inline namespace engine {

struct WorkerTask;

// A thread that runs jobs one after another, in the order they were given, beside the frame, and hands what they made
// to the frame a few at a time. A job is handed all it needs by value and touches nothing of the game. The thread is
// made with the first job of a run of the game, and joined at its end, waiting for the job that is running and
// dropping the rest.
class WorkerThread {
public:
    // What a job made, which the frame takes once it is handed over. When nobody waits for it any more, it is let go
    // of on the worker, as it was made, and so is the job with all that it holds.
    using Made = std::shared_ptr<void>;
    using Job = std::function<Made()>;

    // `atExit` runs on the thread as it ends.
    explicit WorkerThread(std::size_t handedOverPerFrame, std::function<void()> atExit = {});
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread();

    // A job, for as long as the ticket lives: dropping the ticket drops the job, or what it made.
    class Ticket {
    public:
        Ticket(WorkerThread& worker, Job job);
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket();

        bool IsHandedOver() const;
        Made Take() const;

    private:
        WorkerThread& worker;
        std::shared_ptr<WorkerTask> task;
    };

    // Hands finished jobs to their tickets; the frame calls it before its routines.
    void HandOver();
    std::size_t Queued();
    // Whether a job is waiting or running.
    bool IsBusy();
    // Jobs that were given and that the frame has not taken or dropped yet.
    std::size_t Pending();
    // For programs on simulated time, which let the worker keep up with them: returns when a job has finished, or
    // after that long.
    void AwaitProgress(int milliseconds);

private:
    class Thread;

    const std::size_t handedOverPerFrame;
    const std::function<void()> atExit;
    PerRun<std::unique_ptr<Thread>> thread;
};

}
