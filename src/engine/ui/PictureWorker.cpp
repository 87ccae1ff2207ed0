#include "engine/ui/PictureWorker.h"

#include <SDL_thread.h>

#include "engine/base/WorkerThread.h"

inline namespace engine {
namespace {

// What the decoders left with the library, such as the text of the last error, goes with the thread.
WorkerThread worker(PictureWorker::HandedOverPerFrame, [] { SDL_TLSCleanup(); });

}

Routine PictureWorker::Run(Job job, Sprite* picture) {
    co_await Poll([] { return worker.Queued() < MaxQueued; }, 0);
    const WorkerThread::Ticket ticket(worker, [job = std::move(job)] { return std::make_shared<Sprite>(job()); });
    co_await Poll([&] { return ticket.IsHandedOver(); }, 0);
    // A job that threw made no picture.
    const auto made = std::static_pointer_cast<Sprite>(ticket.Take());
    *picture = made ? std::move(*made) : Sprite();
}

Routine PictureWorker::Decode(std::string bytes, Sprite* picture) {
    Routine decode = Run([held = std::move(bytes)] { return Sprite::Decode(held); }, picture);
    co_await decode;
}

void PictureWorker::BeginFrame() {
    worker.HandOver();
}

bool PictureWorker::IsBusy() {
    return worker.IsBusy();
}

std::size_t PictureWorker::Pending() {
    return worker.Pending();
}

void PictureWorker::AwaitProgress(int milliseconds) {
    worker.AwaitProgress(milliseconds);
}

}
