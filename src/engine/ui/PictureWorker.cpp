#include "engine/ui/PictureWorker.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

struct Task {
    PictureWorker::Job job;
    // Written by the worker before the task is finished, read by the frame after it was handed over.
    Sprite picture;
    bool cancelled = false;
    // The frame's own.
    bool handedOver = false;
};
using TaskPtr = std::shared_ptr<Task>;

// Everything here but the thread itself is guarded by the mutex.
class Worker {
public:
    Worker() {
        thread = std::thread([this] {
            Work();
            // What the decoders left with the library, such as the text of the last error, goes with the thread.
            SDL_TLSCleanup();
        });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Waits for the job that is running, and drops the rest.
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            queued.clear();
            finished.clear();
        }
        wake.notify_all();
        thread.join();
    }

    void Add(const TaskPtr& task) {
        {
            const std::lock_guard lock(mutex);
            queued.push_back(task);
        }
        wake.notify_one();
    }

    void Cancel(const TaskPtr& task) {
        const std::lock_guard lock(mutex);
        task->cancelled = true;
        std::erase(queued, task);
        std::erase(finished, task);
    }

    void HandOver() {
        const std::lock_guard lock(mutex);
        for (std::size_t handed = 0; handed < PictureWorker::HandedOverPerFrame && !finished.empty(); ++handed) {
            finished.front()->handedOver = true;
            finished.pop_front();
        }
    }

    std::size_t Queued() {
        const std::lock_guard lock(mutex);
        return queued.size();
    }

    bool IsBusy() {
        const std::lock_guard lock(mutex);
        return !queued.empty() || running;
    }

    std::size_t Pending() {
        const std::lock_guard lock(mutex);
        return queued.size() + (running ? 1 : 0) + finished.size();
    }

    void AwaitProgress(int milliseconds) {
        std::unique_lock lock(mutex);
        const std::size_t before = done;
        progress.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [&] { return done != before || (queued.empty() && !running); });
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queued.empty(); });
            if (stopping) return;
            const TaskPtr task = std::move(queued.front());
            queued.pop_front();
            PictureWorker::Job job = std::move(task->job);
            running = true;
            lock.unlock();

            Sprite picture;
            try {
                picture = job();
            } catch (...) {
                // A picture that cannot be had is no picture, as a damaged file is.
            }
            job = nullptr;

            lock.lock();
            running = false;
            ++done;
            if (!task->cancelled && !stopping) {
                task->picture = std::move(picture);
                finished.push_back(task);
            }
            progress.notify_all();
            // A picture that nobody takes is let go of here, outside the frame, as it was made.
            if (picture) {
                lock.unlock();
                picture = {};
                lock.lock();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake, progress;
    std::deque<TaskPtr> queued, finished;
    bool running = false, stopping = false;
    std::size_t done = 0;
    std::thread thread;
};

// Made on the first job of a run, and joined at its end.
PerRun<std::unique_ptr<Worker>> worker;

Worker& TheWorker() {
    if (!*worker) *worker = std::make_unique<Worker>();
    return **worker;
}

// The job lives as long as the routine that waits for it.
class Ticket {
public:
    explicit Ticket(PictureWorker::Job job) : task(std::make_shared<Task>(Task{.job = std::move(job)})) {
        TheWorker().Add(task);
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() {
        if (*worker) (*worker)->Cancel(task);
    }

    bool IsHandedOver() const { return task->handedOver; }
    Sprite Take() const { return std::move(task->picture); }

private:
    TaskPtr task;
};

}

Routine PictureWorker::Run(Job job, Sprite* picture) {
    co_await Poll([] { return TheWorker().Queued() < MaxQueued; }, 0);
    const Ticket ticket(std::move(job));
    co_await Poll([&] { return ticket.IsHandedOver(); }, 0);
    *picture = ticket.Take();
}

Routine PictureWorker::Decode(std::string bytes, Sprite* picture) {
    Routine decode = Run([held = std::move(bytes)] { return Sprite::Decode(held); }, picture);
    co_await decode;
}

void PictureWorker::BeginFrame() {
    if (*worker) (*worker)->HandOver();
}

bool PictureWorker::IsBusy() {
    return *worker && (*worker)->IsBusy();
}

std::size_t PictureWorker::Pending() {
    return *worker ? (*worker)->Pending() : 0;
}

void PictureWorker::AwaitProgress(int milliseconds) {
    if (*worker) (*worker)->AwaitProgress(milliseconds);
}

}
