/*
 * Runs jobs one at a time on a thread that the first ticket starts, and passes their results back
 * to the frame. A ticket puts a shared task into `queued`; Work runs its job with the mutex
 * released and moves the task to `finished`; HandOver marks it there, after which the ticket can
 * take the result. While no thread exists, the calls do nothing or report zero.
 */
#include "engine/base/WorkerThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

inline namespace engine {

struct WorkerTask {
    WorkerThread::Job job;
    // Written by the worker before the task is finished, read by the frame after it was handed over.
    WorkerThread::Made made;
    bool cancelled = false;
    // The frame's own.
    bool handedOver = false;
};

// Everything here but the thread itself is guarded by the mutex.
class WorkerThread::Thread {
public:
    using TaskPtr = std::shared_ptr<WorkerTask>;

    Thread(std::size_t handedOverPerFrame, const std::function<void()>& atExit)
        : handedOverPerFrame(handedOverPerFrame), thread([this, atExit] {
              Work();
              if (atExit) atExit();
          }) {}
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    ~Thread() {
        // Declared outside the locked block, so the dropped jobs are destroyed after the mutex is
        // released and the thread joined.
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

    // A waiting or finished task is simply erased. A running one is in neither list, so the flag
    // tells Work to discard its result. The caller still holds the task, so erasing it destroys
    // nothing under the lock.
    void Cancel(const TaskPtr& task) {
        const std::lock_guard lock(mutex);
        task->cancelled = true;
        std::erase(queued, task);
        std::erase(finished, task);
    }

    void HandOver() {
        const std::lock_guard lock(mutex);
        // Oldest first: with a limit of 1 and three finished tasks, the last is marked by the
        // third call.
        for (std::size_t handed = 0; handed < handedOverPerFrame && !finished.empty(); ++handed) {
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
        // Comparing the count with its earlier value ignores stray wake-ups. With nothing queued
        // or running, no progress can come, so the wait ends at once.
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
            // Moved out of the task, which the ticket may keep alive, so that the job can be
            // destroyed on this thread.
            Job job = std::move(task->job);
            // Set under the same lock as the removal from `queued`, so IsBusy and Pending cannot
            // miss the job in between.
            running = true;
            lock.unlock();

            Made made;
            try {
                made = job();
            } catch (...) {
                // What cannot be made is nothing, as damaged input is.
            }
            // What the job held, such as the whole download, goes here rather than in a frame.
            job = nullptr;

            lock.lock();
            running = false;
            ++done;
            // Checked under the lock: a Cancel either came before and is seen here, or comes later
            // and finds the task in `finished`.
            if (!task->cancelled && !stopping) {
                task->made = std::move(made);
                finished.push_back(task);
            }
            progress.notify_all();
            // Still set only if the result was not moved into the task. It is destroyed unlocked,
            // so a slow destructor does not hold up the frame.
            if (made) {
                lock.unlock();
                made = nullptr;
                lock.lock();
            }
        }
    }

    const std::size_t handedOverPerFrame;
    std::mutex mutex;
    std::condition_variable wake, progress;
    std::deque<TaskPtr> queued, finished;
    bool running = false, stopping = false;
    std::size_t done = 0;
    // Declared last: the new thread uses the members above at once, so they must be constructed
    // before it starts.
    std::thread thread;
};

WorkerThread::WorkerThread(std::size_t handedOverPerFrame, std::function<void()> atExit)
    : handedOverPerFrame(handedOverPerFrame), atExit(std::move(atExit)) {}

WorkerThread::~WorkerThread() = default;

WorkerThread::Ticket::Ticket(WorkerThread& worker, Job job)
    : worker(worker), task(std::make_shared<WorkerTask>(WorkerTask{.job = std::move(job)})) {
    if (!*worker.thread) *worker.thread = std::make_unique<Thread>(worker.handedOverPerFrame, worker.atExit);
    (*worker.thread)->Add(task);
}

WorkerThread::Ticket::~Ticket() {
    // After the end of its run, the job went with the thread.
    if (*worker.thread) (*worker.thread)->Cancel(task);
}

bool WorkerThread::Ticket::IsHandedOver() const {
    return task->handedOver;
}

// Call it only once IsHandedOver is true, since the worker may write `made` until then and no lock
// is taken here. The result is moved out, so a second call gives null.
WorkerThread::Made WorkerThread::Ticket::Take() const {
    return std::move(task->made);
}

void WorkerThread::HandOver() {
    if (*thread) (*thread)->HandOver();
}

std::size_t WorkerThread::Queued() {
    return *thread ? (*thread)->Queued() : 0;
}

bool WorkerThread::IsBusy() {
    return *thread && (*thread)->IsBusy();
}

std::size_t WorkerThread::Pending() {
    return *thread ? (*thread)->Pending() : 0;
}

void WorkerThread::AwaitProgress(int milliseconds) {
    if (*thread) (*thread)->AwaitProgress(milliseconds);
}

}
