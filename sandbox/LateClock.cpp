/*
 * Lets one thread, by moving a clock, decide when other threads may go on. Pass queues for a turn
 * to book and another to reply; MoveTo grants the due turns one by one and waits for each to end.
 * Close releases both sides.
 */
#include "sandbox/LateClock.h"

namespace sandbox {

void LateClock::BeLate(std::function<Lateness(const ReceivedRequest&)> chosen) {
    std::lock_guard lock(mutex);
    lateness = std::move(chosen);
}

bool LateClock::MoveTo(double seconds) {
    std::unique_lock lock(mutex);
    now = std::max(now, seconds);
    bool fell = false;
    while (!closed && !due.empty() && due.begin()->first <= now) {
        // The set sorts by time, then by arrival number, so equal times keep the order of arrival.
        turn = *due.begin();
        fell = true;
        changed.notify_all();
        changed.wait(lock, [&] { return closed || !turn; });
    }
    return fell;
}

int LateClock::Waiting() {
    std::lock_guard lock(mutex);
    return waiting;
}

void LateClock::Close() {
    std::lock_guard lock(mutex);
    closed = true;
    changed.notify_all();
}

std::optional<Reply> LateClock::Pass(const ReceivedRequest& request,
                                     const std::function<std::optional<Reply>()>& serve) {
    std::unique_lock lock(mutex);
    if (!lateness) {
        lock.unlock();
        return serve();
    }
    const Lateness times = lateness(request);
    ++waiting;
    AwaitTurn(lock, times.bookAt);
    lock.unlock();
    std::optional<Reply> reply = serve();
    lock.lock();
    EndTurn(lock);
    // The reply turn is queued before the lock is released, so MoveTo sees it when it wakes. With
    // times 2 and 3, a single MoveTo(5) runs both.
    AwaitTurn(lock, std::max(times.replyAt, times.bookAt));
    EndTurn(lock);
    --waiting;
    if (closed) return std::nullopt;
    return reply;
}

void LateClock::AwaitTurn(std::unique_lock<std::mutex>& lock, double at) {
    const Turn mine{at, ++turnsTaken};
    due.insert(mine);
    changed.wait(lock, [&] { return closed || turn == mine; });
    due.erase(mine);
}

void LateClock::EndTurn(std::unique_lock<std::mutex>&) {
    turn.reset();
    changed.notify_all();
}

}
