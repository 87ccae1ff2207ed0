#include "engine/data/FeedWorker.h"

#include "engine/base/WorkerThread.h"

inline namespace engine {
namespace {

WorkerThread worker(FeedWorker::HandedOverPerFrame);

}

Routine FeedWorker::Run(Job job) {
    // A reply that cannot be read is no reply, as a damaged one is: the worker swallows what the job throws.
    const WorkerThread::Ticket ticket(worker, [job = std::move(job)]() -> WorkerThread::Made {
        job();
        return nullptr;
    });
    co_await Poll([&] { return ticket.IsHandedOver(); }, 0);
}

void FeedWorker::BeginFrame() {
    worker.HandOver();
}

bool FeedWorker::IsBusy() {
    return worker.IsBusy();
}

std::size_t FeedWorker::Pending() {
    return worker.Pending();
}

void FeedWorker::AwaitProgress(int milliseconds) {
    worker.AwaitProgress(milliseconds);
}

}
