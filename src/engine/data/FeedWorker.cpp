#include "engine/data/FeedWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

struct Task {
    FeedWorker::Job job;
    bool cancelled = false;
    // The frame's own.
    bool handedOver = false;
};
using TaskPtr = std::shared_ptr<Task>;

// Everything here but the thread itself is guarded by the mutex.
class Worker {
public:
    Worker() : thread([this] { Work(); }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Waits for the job that is running, and drops the rest.
    ~Worker() {
        std::deque<TaskPtr> dropped;
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            dropped.swap(queued);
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
        Job dropped;
        const std::lock_guard lock(mutex);
        task->cancelled = true;
        if (std::erase(queued, task)) dropped = std::move(task->job);
        std::erase(finished, task);
    }

    void HandOver() {
        const std::lock_guard lock(mutex);
        for (std::size_t handed = 0; handed < FeedWorker::HandedOverPerFrame && !finished.empty(); ++handed) {
            finished.front()->handedOver = true;
            finished.pop_front();
        }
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
    using Job = FeedWorker::Job;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queued.empty(); });
            if (stopping) return;
            const TaskPtr task = std::move(queued.front());
            queued.pop_front();
            Job job = std::move(task->job);
            running = true;
            lock.unlock();

            try {
                job();
            } catch (...) {
                // A reply that cannot be read is no reply, as a damaged one is.
            }
            // What the job held, such as the whole reply, goes here rather than in a frame.
            job = nullptr;

            lock.lock();
            running = false;
            ++done;
            if (!task->cancelled && !stopping) finished.push_back(task);
            progress.notify_all();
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
    explicit Ticket(FeedWorker::Job job) : task(std::make_shared<Task>(Task{.job = std::move(job)})) {
        TheWorker().Add(task);
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() {
        if (*worker) (*worker)->Cancel(task);
    }

    bool IsHandedOver() const { return task->handedOver; }

private:
    TaskPtr task;
};

}

Routine FeedWorker::Run(Job job) {
    const Ticket ticket(std::move(job));
    co_await Poll([&] { return ticket.IsHandedOver(); }, 0);
}

void FeedWorker::BeginFrame() {
    if (*worker) (*worker)->HandOver();
}

bool FeedWorker::IsBusy() {
    return *worker && (*worker)->IsBusy();
}

std::size_t FeedWorker::Pending() {
    return *worker ? (*worker)->Pending() : 0;
}

void FeedWorker::AwaitProgress(int milliseconds) {
    if (*worker) (*worker)->AwaitProgress(milliseconds);
}

}
